// The catalog and server compatibility objects (see Compat.h).

#include "platform/tsql/Compat.h"

#include <cstdlib>

#include "platform/base/CodePage.h"
#include "platform/tsql/Catalog.h"

namespace tqx::tsql {

const char* CatalogSupportSql()
{
    // Objects of the database's own schemas: everything but PostgreSQL's
    // catalogs, temporary schemas, information_schema and sys. PostgreSQL's
    // schema public is SQL Server's dbo.
    return R"SQL(
CREATE SCHEMA IF NOT EXISTS sys;

-- The SQL Server type of a PostgreSQL type (domains followed to the engine's
-- type domains or to the base type): name, system type id, max_length in
-- bytes (-1 for max), precision and scale as sys.columns gives them.
CREATE OR REPLACE FUNCTION tqx_sqltype(typid oid, typmod integer, OUT type_name varchar, OUT type_id smallint,
    OUT max_length smallint, OUT prec smallint, OUT scale smallint)
  LANGUAGE plpgsql STABLE AS $$
DECLARE
  t record;
  base oid := typid;
  m integer := typmod;
  dom text;
  p integer;
BEGIN
  LOOP
    SELECT ty.typname::text AS typname, ty.typtype, ty.typbasetype, ty.typtypmod INTO t FROM pg_type ty WHERE ty.oid = base;
    EXIT WHEN NOT FOUND OR t.typtype <> 'd';
    IF t.typname IN ('t_money', 't_smallmoney', 't_tinyint', 't_datetime', 't_smalldatetime', 't_ntext', 't_image') THEN
      dom := t.typname;
      EXIT;
    END IF;
    IF m = -1 THEN
      m := t.typtypmod;
    END IF;
    base := t.typbasetype;
  END LOOP;
  prec := 0;
  scale := 0;
  CASE
    WHEN dom = 't_money' THEN type_name := 'money'; type_id := 60; max_length := 8; prec := 19; scale := 4;
    WHEN dom = 't_smallmoney' THEN type_name := 'smallmoney'; type_id := 122; max_length := 4; prec := 10; scale := 4;
    WHEN dom = 't_tinyint' THEN type_name := 'tinyint'; type_id := 48; max_length := 1; prec := 3;
    WHEN dom = 't_datetime' THEN type_name := 'datetime'; type_id := 61; max_length := 8; prec := 23; scale := 3;
    WHEN dom = 't_smalldatetime' THEN type_name := 'smalldatetime'; type_id := 58; max_length := 4; prec := 16;
    WHEN dom = 't_ntext' THEN type_name := 'ntext'; type_id := 99; max_length := 16;
    WHEN dom = 't_image' THEN type_name := 'image'; type_id := 34; max_length := 16;
    WHEN base = 16 THEN type_name := 'bit'; type_id := 104; max_length := 1; prec := 1;
    WHEN base = 17 THEN type_name := 'varbinary'; type_id := 165; max_length := -1;
    WHEN base = 19 THEN type_name := 'sysname'; type_id := 231; max_length := 256;
    WHEN base = 20 THEN type_name := 'bigint'; type_id := 127; max_length := 8; prec := 19;
    WHEN base = 21 THEN type_name := 'smallint'; type_id := 52; max_length := 2; prec := 5;
    WHEN base = 23 THEN type_name := 'int'; type_id := 56; max_length := 4; prec := 10;
    WHEN base = 25 THEN type_name := 'text'; type_id := 35; max_length := 16;
    WHEN base = 700 THEN type_name := 'real'; type_id := 59; max_length := 4; prec := 24;
    WHEN base = 701 THEN type_name := 'float'; type_id := 62; max_length := 8; prec := 53;
    WHEN base = 1042 THEN type_name := 'char'; type_id := 175; max_length := CASE WHEN m >= 4 THEN m - 4 ELSE 1 END;
    WHEN base = 1043 THEN type_name := 'varchar'; type_id := 167; max_length := CASE WHEN m >= 4 THEN m - 4 ELSE -1 END;
    WHEN base = 1082 THEN type_name := 'date'; type_id := 40; max_length := 3; prec := 10;
    WHEN base IN (1114, 1184) AND m = 0 THEN type_name := 'smalldatetime'; type_id := 58; max_length := 4; prec := 16;
    WHEN base IN (1114, 1184) THEN type_name := 'datetime'; type_id := 61; max_length := 8; prec := 23; scale := 3;
    WHEN base = 1700 THEN
      type_name := 'numeric'; type_id := 108;
      p := CASE WHEN m >= 4 THEN ((m - 4) >> 16) & 65535 ELSE 18 END;
      prec := p;
      scale := CASE WHEN m >= 4 THEN (m - 4) & 65535 ELSE 0 END;
      max_length := CASE WHEN p <= 9 THEN 5 WHEN p <= 19 THEN 9 WHEN p <= 28 THEN 13 ELSE 17 END;
    WHEN base = 2950 THEN type_name := 'uniqueidentifier'; type_id := 36; max_length := 16;
    ELSE type_name := 'sql_variant'; type_id := 98; max_length := 8016;
  END CASE;
END $$;

-- The engine's own views in the database's schema, which SQL Server keeps
-- among its system objects.
CREATE OR REPLACE FUNCTION tqx_compat_views() RETURNS SETOF name LANGUAGE sql IMMUTABLE AS $$
  VALUES ('sysobjects'::name), ('sysprocesses'), ('syscolumns'), ('systypes'), ('sysdatabases'), ('sysfiles') $$;

CREATE OR REPLACE VIEW sys.schemas AS
  SELECT (CASE n.nspname WHEN 'public' THEN 'dbo' ELSE n.nspname END)::varchar(128) AS name,
         n.oid::integer AS schema_id, NULL::integer AS principal_id
  FROM pg_namespace n
  WHERE n.nspname !~ '^pg_' AND n.nspname NOT IN ('information_schema', 'sys');

CREATE OR REPLACE VIEW sys.objects AS
  SELECT c.relname::varchar(128) AS name, c.oid::integer AS object_id, NULL::integer AS principal_id,
         c.relnamespace::integer AS schema_id, 0 AS parent_object_id,
         (CASE WHEN c.relkind IN ('v', 'm') THEN 'V' ELSE 'U' END)::char(2) AS type,
         (CASE WHEN c.relkind IN ('v', 'm') THEN 'VIEW' ELSE 'USER_TABLE' END)::varchar(60) AS type_desc,
         NULL::t_datetime AS create_date, NULL::t_datetime AS modify_date, false AS is_ms_shipped
  FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
  WHERE c.relkind IN ('r', 'p', 'v', 'm') AND n.nspname !~ '^pg_' AND n.nspname NOT IN ('information_schema', 'sys')
    AND c.relname NOT LIKE 'tqx\_%' AND NOT (c.relkind = 'v' AND c.relname IN (SELECT tqx_compat_views()))
  UNION ALL
  SELECT p.proname::varchar(128), p.oid::integer, NULL, p.pronamespace::integer, 0,
         (CASE WHEN p.prokind = 'p' THEN 'P' WHEN p.proretset THEN 'TF' ELSE 'FN' END)::char(2),
         (CASE WHEN p.prokind = 'p' THEN 'SQL_STORED_PROCEDURE' WHEN p.proretset THEN 'SQL_TABLE_VALUED_FUNCTION'
               ELSE 'SQL_SCALAR_FUNCTION' END)::varchar(60),
         NULL::t_datetime, NULL::t_datetime, false
  FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace
  WHERE p.prokind IN ('f', 'p') AND n.nspname !~ '^pg_' AND n.nspname NOT IN ('information_schema', 'sys')
    AND p.proname NOT LIKE 'tqx\_%' AND p.prorettype NOT IN ('trigger'::regtype, 'event_trigger'::regtype)
  UNION ALL
  SELECT t.tgname::varchar(128), t.oid::integer, NULL, c.relnamespace::integer, t.tgrelid::integer,
         'TR'::char(2), 'SQL_TRIGGER'::varchar(60), NULL::t_datetime, NULL::t_datetime, false
  FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid JOIN pg_namespace n ON n.oid = c.relnamespace
  WHERE NOT t.tgisinternal AND n.nspname !~ '^pg_' AND n.nspname NOT IN ('information_schema', 'sys')
  UNION ALL
  SELECT k.conname::varchar(128), k.oid::integer, NULL, k.connamespace::integer, k.conrelid::integer,
         (CASE k.contype WHEN 'p' THEN 'PK' WHEN 'u' THEN 'UQ' WHEN 'f' THEN 'F' ELSE 'C' END)::char(2),
         (CASE k.contype WHEN 'p' THEN 'PRIMARY_KEY_CONSTRAINT' WHEN 'u' THEN 'UNIQUE_CONSTRAINT'
               WHEN 'f' THEN 'FOREIGN_KEY_CONSTRAINT' ELSE 'CHECK_CONSTRAINT' END)::varchar(60),
         NULL::t_datetime, NULL::t_datetime, false
  FROM pg_constraint k JOIN pg_namespace n ON n.oid = k.connamespace
  WHERE k.conrelid <> 0 AND k.contype IN ('p', 'u', 'f', 'c') AND k.conname NOT LIKE 'tqx\_%'

    AND n.nspname !~ '^pg_' AND n.nspname NOT IN ('information_schema', 'sys');

CREATE OR REPLACE VIEW sys.tables AS
  SELECT o.name, o.object_id, o.principal_id, o.schema_id, o.parent_object_id, o.type, o.type_desc,
         o.create_date, o.modify_date, o.is_ms_shipped
  FROM sys.objects o WHERE o.type = 'U';

CREATE OR REPLACE VIEW sys.views AS
  SELECT o.name, o.object_id, o.principal_id, o.schema_id, o.parent_object_id, o.type, o.type_desc,
         o.create_date, o.modify_date, o.is_ms_shipped
  FROM sys.objects o WHERE o.type = 'V';

CREATE OR REPLACE VIEW sys.columns AS
  SELECT a.attrelid::integer AS object_id, a.attname::varchar(128) AS name, a.attnum::integer AS column_id,
         st.type_id::t_tinyint AS system_type_id, st.type_id::integer AS user_type_id, st.max_length,
         st.prec::t_tinyint AS "precision", st.scale::t_tinyint AS scale,
         (CASE WHEN st.type_id IN (35, 99, 167, 175, 231, 239) THEN 'Polish_CI_AS' END)::varchar(128) AS collation_name,
         NOT a.attnotnull AS is_nullable,
         (a.attidentity <> '' OR coalesce(pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%', false)) AS is_identity,
         a.attgenerated <> '' AS is_computed
  FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace
  LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
  CROSS JOIN LATERAL tqx_sqltype(a.atttypid, a.atttypmod) st
  WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r', 'p', 'v', 'm', 'f')
    AND n.nspname !~ '^pg_' AND n.nspname NOT IN ('information_schema', 'sys');

-- Indexes: the primary key is index 1 (SQL Server's clustered index), the
-- others follow in the order they were made; a table without a primary key
-- starts at 2, as a heap's indexes do.
CREATE OR REPLACE VIEW sys.indexes AS
  SELECT i.indrelid::integer AS object_id, ic.relname::varchar(128) AS name,
         (row_number() OVER (PARTITION BY i.indrelid ORDER BY i.indisprimary DESC, i.indexrelid)
          + CASE WHEN bool_or(i.indisprimary) OVER (PARTITION BY i.indrelid) THEN 0 ELSE 1 END)::integer AS index_id,
         (CASE WHEN i.indisprimary THEN 1 ELSE 2 END)::t_tinyint AS type,
         (CASE WHEN i.indisprimary THEN 'CLUSTERED' ELSE 'NONCLUSTERED' END)::varchar(60) AS type_desc,
         i.indisunique AS is_unique, i.indisprimary AS is_primary_key,
         EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conindid = i.indexrelid AND k.contype = 'u') AS is_unique_constraint
  FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid JOIN pg_class c ON c.oid = i.indrelid
  JOIN pg_namespace n ON n.oid = c.relnamespace
  WHERE n.nspname !~ '^pg_' AND n.nspname NOT IN ('information_schema', 'sys') AND c.relname NOT LIKE 'tqx\_%';

-- Full-text search is not installed on this server: the views exist, empty.
CREATE OR REPLACE VIEW sys.fulltext_catalogs AS
  SELECT NULL::integer AS fulltext_catalog_id, NULL::varchar(128) AS name, NULL::varchar(260) AS path,
         NULL::boolean AS is_default, NULL::boolean AS is_accent_sensitivity_on, NULL::integer AS data_space_id,
         NULL::integer AS file_id, NULL::integer AS principal_id, NULL::boolean AS is_importing
  WHERE false;
CREATE OR REPLACE VIEW sys.fulltext_indexes AS
  SELECT NULL::integer AS object_id, NULL::integer AS unique_index_id, NULL::integer AS fulltext_catalog_id,
         NULL::boolean AS is_enabled, NULL::char(1) AS change_tracking_state,
         NULL::varchar(60) AS change_tracking_state_desc, NULL::boolean AS has_crawl_completed
  WHERE false;

-- ALTER DATABASE ... SET READ_ONLY makes read-only transactions the database's default.
CREATE OR REPLACE FUNCTION tqx_database_read_only(database oid) RETURNS boolean LANGUAGE sql STABLE AS $$
  SELECT EXISTS (SELECT 1 FROM pg_db_role_setting s
                 WHERE s.setdatabase = database AND s.setrole = 0
                   AND s.setconfig && ARRAY['default_transaction_read_only=on', 'default_transaction_read_only=true',
                                            'default_transaction_read_only=1']) $$;

-- The databases of the server that can be connected to (templates are not
-- databases of SQL Server's kind). A database that does not take connections
-- is OFFLINE.
CREATE OR REPLACE VIEW sys.databases AS
  SELECT d.datname::varchar(128) AS name, d.oid::integer AS database_id, NULL::t_datetime AS create_date,
         150::t_tinyint AS compatibility_level, 'Polish_CI_AS'::varchar(128) AS collation_name,
         (CASE WHEN d.datallowconn THEN 0 ELSE 6 END)::t_tinyint AS state,
         (CASE WHEN d.datallowconn THEN 'ONLINE' ELSE 'OFFLINE' END)::varchar(60) AS state_desc,
         tqx_database_read_only(d.oid) AS is_read_only, false AS is_auto_close_on
  FROM pg_database d WHERE NOT d.datistemplate;
CREATE OR REPLACE VIEW sysdatabases AS
  SELECT d.datname::varchar(128) AS name, d.oid::integer AS dbid, NULL::bytea AS sid, 0::smallint AS mode,
         (CASE WHEN d.datallowconn THEN 0 ELSE 512 END) + (CASE WHEN tqx_database_read_only(d.oid) THEN 1024 ELSE 0 END)
           AS status, 0 AS status2, NULL::t_datetime AS crdate,
         150::t_tinyint AS cmptlevel, NULL::varchar(260) AS filename, 0::smallint AS version
  FROM pg_database d WHERE NOT d.datistemplate;

-- The files of the current database: one data file, its size in 8 KB
-- pages, growing by 10 percent without a limit. PostgreSQL does not show
-- where it keeps the files to every login: the file name is NULL.
CREATE OR REPLACE VIEW sysfiles AS
  SELECT 1::smallint AS fileid, 1::smallint AS groupid,
         (pg_database_size(current_database()) / 8192)::integer AS size, -1 AS maxsize, 10 AS growth,
         1048578 AS status, 0 AS perf, current_database()::varchar(128) AS name, NULL::varchar(260) AS filename;

-- FILEPROPERTY of the data file: IsPrimaryFile, IsLogFile, IsReadOnly, SpaceUsed (pages).
CREATE OR REPLACE FUNCTION tqx_fileproperty(file text, property text) RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE lower(property)
    WHEN 'isprimaryfile' THEN 1
    WHEN 'islogfile' THEN 0
    WHEN 'isreadonly' THEN CASE WHEN tqx_database_read_only(d.oid) THEN 1 ELSE 0 END
    WHEN 'spaceused' THEN (pg_database_size(d.oid) / 8192)::integer
  END
  FROM pg_database d WHERE d.datname = current_database() AND file = current_database() COLLATE tqx_polish_ci_as $$;

CREATE OR REPLACE VIEW syscolumns AS
  SELECT a.attname::varchar(128) AS name, a.attrelid::integer AS id, st.type_id::t_tinyint AS xtype,
         st.type_id AS xusertype, st.max_length AS length, st.prec::t_tinyint AS xprec, st.scale::t_tinyint AS xscale,
         a.attnum AS colid, a.attnum AS colorder, (a.attgenerated <> '')::integer AS iscomputed,
         (NOT a.attnotnull)::integer AS isnullable, st.prec AS prec, st.scale::integer AS scale,
         (CASE WHEN st.type_id IN (35, 99, 167, 175, 231, 239) THEN 'Polish_CI_AS' END)::varchar(128) AS collation
  FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace
  CROSS JOIN LATERAL tqx_sqltype(a.atttypid, a.atttypmod) st
  WHERE a.attnum > 0 AND NOT a.attisdropped AND c.relkind IN ('r', 'p', 'v', 'm', 'f')
    AND n.nspname !~ '^pg_' AND n.nspname NOT IN ('information_schema', 'sys');

-- The system types, and the company's alias types (domains other than the
-- engine's own) as user types over their base type.
CREATE OR REPLACE VIEW systypes AS
  SELECT v.name::varchar(128) AS name, v.xtype::t_tinyint AS xtype, v.xtype::smallint AS xusertype,
         v.length::smallint AS length, v.xprec::t_tinyint AS xprec, v.xscale::t_tinyint AS xscale, 1 AS allownulls
  FROM (VALUES ('image', 34, 16, 0, 0), ('text', 35, 16, 0, 0), ('uniqueidentifier', 36, 16, 0, 0),
               ('date', 40, 3, 10, 0), ('tinyint', 48, 1, 3, 0), ('smallint', 52, 2, 5, 0), ('int', 56, 4, 10, 0),
               ('smalldatetime', 58, 4, 16, 0), ('real', 59, 4, 24, 0), ('money', 60, 8, 19, 4),
               ('datetime', 61, 8, 23, 3), ('float', 62, 8, 53, 0), ('sql_variant', 98, 8016, 0, 0),
               ('ntext', 99, 16, 0, 0), ('bit', 104, 1, 1, 0), ('decimal', 106, 17, 38, 38),
               ('numeric', 108, 17, 38, 38), ('smallmoney', 122, 4, 10, 4), ('bigint', 127, 8, 19, 0),
               ('varbinary', 165, 8000, 0, 0), ('varchar', 167, 8000, 0, 0), ('binary', 173, 8000, 0, 0),
               ('char', 175, 8000, 0, 0), ('nvarchar', 231, 8000, 0, 0), ('nchar', 239, 8000, 0, 0))
       AS v (name, xtype, length, xprec, xscale)
  UNION ALL
  SELECT ty.typname::varchar(128), st.type_id::t_tinyint,
         (256 + row_number() OVER (ORDER BY ty.oid))::smallint, st.max_length, st.prec::t_tinyint,
         st.scale::t_tinyint, (NOT ty.typnotnull)::integer
  FROM pg_type ty JOIN pg_namespace n ON n.oid = ty.typnamespace
  CROSS JOIN LATERAL tqx_sqltype(ty.oid, -1) st
  WHERE ty.typtype = 'd' AND n.nspname !~ '^pg_' AND n.nspname NOT IN ('information_schema', 'sys')
    AND ty.typname NOT LIKE 't\_%';

-- A table or view by its T-SQL name ("tab", "dbo.tab", "[dbo].[tab]"),
-- without regard to case; NULL when there is none.
CREATE OR REPLACE FUNCTION tqx_relation(object text) RETURNS oid LANGUAGE sql STABLE AS $$
  WITH parts AS (
    SELECT btrim(CASE WHEN position('.' IN object) > 0 THEN substr(object, 1, length(object) - position('.' IN reverse(object))) END, '[]"') AS s,
           btrim(CASE WHEN position('.' IN object) > 0 THEN right(object, position('.' IN reverse(object)) - 1) ELSE object END, '[]"') AS t)
  SELECT c.oid FROM parts, pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
  WHERE c.relname::text = parts.t COLLATE tqx_polish_ci_as AND c.relkind IN ('r', 'p', 'v', 'm', 'f')
    AND (CASE WHEN parts.s IS NULL OR parts.s = '' OR lower(parts.s) = 'dbo' THEN n.nspname = ANY (current_schemas(false))
              ELSE n.nspname::text = parts.s COLLATE tqx_polish_ci_as END)
  ORDER BY c.relname::text = parts.t DESC, array_position(current_schemas(false), n.nspname::text) LIMIT 1 $$;

-- COL_LENGTH: the column's max_length, NULL when the table or the column is missing.
CREATE OR REPLACE FUNCTION tqx_col_length(object text, col text) RETURNS smallint LANGUAGE sql STABLE AS $$
  SELECT st.max_length FROM pg_attribute a CROSS JOIN LATERAL tqx_sqltype(a.atttypid, a.atttypmod) st
  WHERE a.attrelid = tqx_relation(object) AND a.attnum > 0 AND NOT a.attisdropped
    AND a.attname::text = col COLLATE tqx_polish_ci_as
  ORDER BY a.attname::text = col DESC LIMIT 1 $$;

-- SERVERPROPERTY: what this server tells of itself in SQL Server's terms. The
-- version is one the system's checks accept (a major version above 10).
CREATE OR REPLACE FUNCTION tqx_serverproperty(property text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE lower(property)
    WHEN 'productversion' THEN '15.0.2000.5'
    WHEN 'productmajorversion' THEN '15'
    WHEN 'productminorversion' THEN '0'
    WHEN 'productbuild' THEN '2000'
    WHEN 'productlevel' THEN 'RTM'
    WHEN 'edition' THEN 'Standard Edition (64-bit)'
    WHEN 'editionid' THEN '-1534726760'
    WHEN 'engineedition' THEN '2'
    WHEN 'servername' THEN coalesce(nullif(current_setting('cluster_name'), ''), host(inet_server_addr()), 'localhost')
    WHEN 'machinename' THEN coalesce(host(inet_server_addr()), 'localhost')
    WHEN 'collation' THEN 'Polish_CI_AS'
    WHEN 'lcid' THEN '1045'
    WHEN 'isfulltextinstalled' THEN '0'
    WHEN 'isintegratedsecurityonly' THEN '0'
    WHEN 'isclustered' THEN '0'
    WHEN 'issingleuser' THEN '0'
    WHEN 'ishadrenabled' THEN '0'
  END $$;
CREATE OR REPLACE FUNCTION tqx_serverproperty_int(property text) RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT tqx_serverproperty(property)::integer $$;

-- DATABASEPROPERTYEX: NULL for a database that does not exist.
CREATE OR REPLACE FUNCTION tqx_databasepropertyex(database text, property text) RETURNS text LANGUAGE sql STABLE AS $$
  SELECT CASE lower(property)
    WHEN 'status' THEN CASE WHEN d.datallowconn THEN 'ONLINE' ELSE 'OFFLINE' END
    WHEN 'updateability' THEN CASE WHEN tqx_database_read_only(d.oid) THEN 'READ_ONLY' ELSE 'READ_WRITE' END
    WHEN 'useraccess' THEN 'MULTI_USER'
    WHEN 'recovery' THEN 'SIMPLE'
    WHEN 'collation' THEN 'Polish_CI_AS'
    WHEN 'comparisonstyle' THEN '196609'
    WHEN 'lcid' THEN '1045'
    WHEN 'version' THEN '904'
    WHEN 'isautoclose' THEN '0'
    WHEN 'isautoshrink' THEN '0'
    WHEN 'isfulltextenabled' THEN '0'
    WHEN 'isinstandby' THEN '0'
    WHEN 'isansinullsenabled' THEN '1'
    WHEN 'isquotedidentifiersenabled' THEN '1'
    WHEN 'isarithmeticabortenabled' THEN '1'
    WHEN 'isrecursivetriggersenabled' THEN '0'
    WHEN 'istornpagedetectionenabled' THEN '0'
  END
  FROM pg_database d
  WHERE NOT d.datistemplate AND d.datname::text = database COLLATE tqx_polish_ci_as
  ORDER BY d.datname::text = database DESC LIMIT 1 $$;
CREATE OR REPLACE FUNCTION tqx_databasepropertyex_int(database text, property text) RETURNS integer
  LANGUAGE sql STABLE AS $$ SELECT tqx_databasepropertyex(database, property)::integer $$;

-- HAS_DBACCESS: 1 when the login may connect to the database, NULL when there is none.
CREATE OR REPLACE FUNCTION tqx_has_dbaccess(database text) RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN d.datallowconn AND has_database_privilege(d.oid, 'CONNECT') THEN 1 ELSE 0 END
  FROM pg_database d
  WHERE NOT d.datistemplate AND d.datname::text = database COLLATE tqx_polish_ci_as
  ORDER BY d.datname::text = database DESC LIMIT 1 $$;

-- HAS_PERMS_BY_NAME: the server-level permissions the system asks for (VIEW
-- SERVER STATE: the session list) are those of every login here; on a table,
-- PostgreSQL's privilege.
CREATE OR REPLACE FUNCTION tqx_has_perms_by_name(securable text, securable_class text, permission text)
  RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE
    WHEN securable IS NULL THEN 1
    WHEN upper(coalesce(securable_class, 'OBJECT')) <> 'OBJECT' THEN 1
    WHEN tqx_relation(securable) IS NULL THEN NULL
    WHEN upper(permission) IN ('SELECT', 'INSERT', 'UPDATE', 'DELETE', 'REFERENCES', 'TRIGGER') THEN
      has_table_privilege(tqx_relation(securable), upper(permission))::integer
    ELSE 1 END $$;

-- Extended properties. Those of the database itself (the company marker
-- "tavpdm", "nazwa", "wer", "nwer") are rows of tqx_extended_property; those
-- of schemas, tables, views, routines, columns, constraints, indexes and
-- triggers are kept in the object's comment as a JSON object, so that they
-- go with the object when it is dropped and come back with it from a dump.
-- A plain comment reads as the property MS_Description.
CREATE TABLE IF NOT EXISTS tqx_extended_property (
  name varchar(128) COLLATE tqx_polish_ci_as NOT NULL PRIMARY KEY,
  value text);

CREATE OR REPLACE FUNCTION tqx_ep_parse(description text) RETURNS jsonb LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  j jsonb;
BEGIN
  IF description IS NULL THEN
    RETURN '{}'::jsonb;
  END IF;
  BEGIN
    j := description::jsonb;
  EXCEPTION WHEN others THEN
    j := NULL;
  END;
  IF j IS NULL OR jsonb_typeof(j) <> 'object' THEN
    RETURN jsonb_build_object('MS_Description', description);
  END IF;
  RETURN j;
END $$;

-- The objects the level arguments name (a NULL name: every object of that
-- type), with the COMMENT target that reaches each; the database itself is
-- classid 0. An unknown or incomplete combination names nothing.
CREATE OR REPLACE FUNCTION tqx_ep_objects(l0t text, l0n text, l1t text, l1n text, l2t text, l2n text)
  RETURNS TABLE (classid oid, objid oid, objsubid integer, objtype text, objname text, target text)
  LANGUAGE plpgsql STABLE AS $$
#variable_conflict use_column
DECLARE
  t0 text := upper(l0t);
  t1 text := upper(l1t);
  t2 text := upper(l2t);
BEGIN
  IF t0 = 'USER' THEN
    t0 := 'SCHEMA';
  END IF;
  -- information_schema calls dbo by PostgreSQL's name.
  IF lower(l0n) = 'public' THEN
    l0n := 'dbo';
  END IF;
  IF t0 IS NULL THEN
    IF t1 IS NULL AND t2 IS NULL AND l0n IS NULL AND l1n IS NULL AND l2n IS NULL THEN
      RETURN QUERY SELECT 0::oid, 0::oid, 0, NULL::text, NULL::text, NULL::text;
    END IF;
    RETURN;
  END IF;
  IF t0 <> 'SCHEMA' OR (t1 IS NULL AND (t2 IS NOT NULL OR l1n IS NOT NULL)) OR (t2 IS NULL AND l2n IS NOT NULL) THEN
    RETURN;
  END IF;
  IF t1 IS NULL THEN
    RETURN QUERY
      SELECT 'pg_namespace'::regclass::oid, n.oid, 0, 'SCHEMA'::text, s.name::text, 'SCHEMA ' || quote_ident(n.nspname)
      FROM pg_namespace n JOIN sys.schemas s ON s.schema_id = n.oid::integer
      WHERE l0n IS NULL OR s.name::text = l0n COLLATE tqx_polish_ci_as;
    RETURN;
  END IF;
  IF t1 IN ('PROCEDURE', 'FUNCTION') THEN
    IF t2 IS NULL THEN
      RETURN QUERY
        SELECT 'pg_proc'::regclass::oid, p.oid, 0, t1, p.proname::text, 'ROUTINE ' || p.oid::regprocedure::text
        FROM pg_proc p JOIN sys.schemas s ON s.schema_id = p.pronamespace::integer
        WHERE p.prokind = (CASE t1 WHEN 'PROCEDURE' THEN 'p' ELSE 'f' END)::"char"
          AND (l0n IS NULL OR s.name::text = l0n COLLATE tqx_polish_ci_as)
          AND (l1n IS NULL OR p.proname::text = l1n COLLATE tqx_polish_ci_as);
    END IF;
    RETURN;
  END IF;
  IF t1 NOT IN ('TABLE', 'VIEW') THEN
    RETURN;
  END IF;
  IF t2 IS NULL THEN
    RETURN QUERY
      SELECT 'pg_class'::regclass::oid, c.oid, 0, t1, c.relname::text,
             (CASE c.relkind WHEN 'v' THEN 'VIEW ' WHEN 'm' THEN 'MATERIALIZED VIEW ' ELSE 'TABLE ' END) || c.oid::regclass::text
      FROM pg_class c JOIN sys.schemas s ON s.schema_id = c.relnamespace::integer
      WHERE (CASE t1 WHEN 'TABLE' THEN c.relkind IN ('r', 'p') ELSE c.relkind IN ('v', 'm') END)
        AND (l0n IS NULL OR s.name::text = l0n COLLATE tqx_polish_ci_as)
        AND (l1n IS NULL OR c.relname::text = l1n COLLATE tqx_polish_ci_as);
    RETURN;
  END IF;
  RETURN QUERY
    WITH rel AS (
      SELECT c.oid FROM pg_class c JOIN sys.schemas s ON s.schema_id = c.relnamespace::integer
      WHERE (CASE t1 WHEN 'TABLE' THEN c.relkind IN ('r', 'p') ELSE c.relkind IN ('v', 'm') END)
        AND (l0n IS NULL OR s.name::text = l0n COLLATE tqx_polish_ci_as)
        AND (l1n IS NULL OR c.relname::text = l1n COLLATE tqx_polish_ci_as))
    SELECT 'pg_class'::regclass::oid, a.attrelid, a.attnum::integer, t2, a.attname::text,
           'COLUMN ' || a.attrelid::regclass::text || '.' || quote_ident(a.attname)
    FROM pg_attribute a JOIN rel ON rel.oid = a.attrelid
    WHERE t2 = 'COLUMN' AND a.attnum > 0 AND NOT a.attisdropped
      AND (l2n IS NULL OR a.attname::text = l2n COLLATE tqx_polish_ci_as)
    UNION ALL
    SELECT 'pg_constraint'::regclass::oid, k.oid, 0, t2, k.conname::text,
           'CONSTRAINT ' || quote_ident(k.conname) || ' ON ' || k.conrelid::regclass::text
    FROM pg_constraint k JOIN rel ON rel.oid = k.conrelid
    WHERE t2 = 'CONSTRAINT' AND (l2n IS NULL OR k.conname::text = l2n COLLATE tqx_polish_ci_as)
    UNION ALL
    SELECT 'pg_class'::regclass::oid, i.indexrelid, 0, t2, ic.relname::text, 'INDEX ' || i.indexrelid::regclass::text
    FROM pg_index i JOIN rel ON rel.oid = i.indrelid JOIN pg_class ic ON ic.oid = i.indexrelid
    WHERE t2 = 'INDEX' AND (l2n IS NULL OR ic.relname::text = l2n COLLATE tqx_polish_ci_as)
    UNION ALL
    SELECT 'pg_trigger'::regclass::oid, g.oid, 0, t2, g.tgname::text,
           'TRIGGER ' || quote_ident(g.tgname) || ' ON ' || g.tgrelid::regclass::text
    FROM pg_trigger g JOIN rel ON rel.oid = g.tgrelid
    WHERE t2 = 'TRIGGER' AND NOT g.tgisinternal AND (l2n IS NULL OR g.tgname::text = l2n COLLATE tqx_polish_ci_as);
END $$;

-- fn_listextendedproperty: the properties named `property` (NULL: all) of
-- the objects the levels name; objtype and objname are NULL for the database.
CREATE OR REPLACE FUNCTION tqx_fn_listextendedproperty(property text, level0type text, level0name text,
    level1type text, level1name text, level2type text, level2name text)
  RETURNS TABLE (objtype name, objname name, name name, value varchar)
  LANGUAGE plpgsql STABLE AS $$
#variable_conflict use_column
DECLARE
  o record;
BEGIN
  FOR o IN SELECT * FROM tqx_ep_objects(level0type, level0name, level1type, level1name, level2type, level2name) LOOP
    IF o.classid = 0 THEN
      RETURN QUERY SELECT NULL::name, NULL::name, p.name::name, p.value::varchar FROM tqx_extended_property p
        WHERE property IS NULL OR p.name = property ORDER BY p.name;
    ELSE
      RETURN QUERY SELECT o.objtype::name, o.objname::name, e.key::name, e.value::varchar
        FROM pg_description d CROSS JOIN LATERAL jsonb_each_text(tqx_ep_parse(d.description)) e
        WHERE d.classoid = o.classid AND d.objoid = o.objid AND d.objsubid = o.objsubid
          AND (property IS NULL OR e.key = property COLLATE tqx_polish_ci_as)
        ORDER BY e.key;
    END IF;
  END LOOP;
END $$;

-- sp_addextendedproperty / sp_updateextendedproperty / sp_dropextendedproperty
-- (op 'add', 'update', 'drop'), with SQL Server's errors and numbers.
CREATE OR REPLACE FUNCTION tqx_ep_write(op text, procname text, property text, val text, l0t text, l0n text,
    l1t text, l1n text, l2t text, l2n text) RETURNS void LANGUAGE plpgsql AS $$
#variable_conflict use_column
DECLARE
  o record;
  found_objects integer;
  what text;
  props jsonb;
  key text;
BEGIN
  IF property IS NULL OR (l0t IS NULL) <> (l0n IS NULL) OR (l1t IS NULL) <> (l1n IS NULL)
     OR (l2t IS NULL) <> (l2n IS NULL) THEN
    RAISE EXCEPTION USING MESSAGE = format('An invalid parameter or option was specified for procedure ''%s''.', procname),
      DETAIL = 'SQL Server error 15600';
  END IF;
  what := coalesce(concat_ws('.', l0n, l1n, l2n), '');
  IF what = '' THEN
    what := current_database();
  END IF;
  SELECT count(*) INTO found_objects FROM tqx_ep_objects(l0t, l0n, l1t, l1n, l2t, l2n);
  IF found_objects <> 1 THEN
    RAISE EXCEPTION USING MESSAGE = format('Object is invalid. Extended properties are not permitted on ''%s'', or the object does not exist.', what),
      DETAIL = 'SQL Server error 15135';
  END IF;
  SELECT * INTO o FROM tqx_ep_objects(l0t, l0n, l1t, l1n, l2t, l2n);
  IF o.classid = 0 THEN
    PERFORM 1 FROM tqx_extended_property p WHERE p.name = property;
    IF op = 'add' AND FOUND THEN
      RAISE EXCEPTION USING MESSAGE = format('Property cannot be added. Property ''%s'' already exists for ''%s''.', property, what),
        DETAIL = 'SQL Server error 15233';
    ELSIF op <> 'add' AND NOT FOUND THEN
      RAISE EXCEPTION USING MESSAGE = format('Property cannot be updated or deleted. Property ''%s'' does not exist for ''%s''.', property, what),
        DETAIL = 'SQL Server error 15217';
    END IF;
    IF op = 'add' THEN
      INSERT INTO tqx_extended_property (name, value) VALUES (property, val);
    ELSIF op = 'update' THEN
      UPDATE tqx_extended_property p SET value = val WHERE p.name = property;
    ELSE
      DELETE FROM tqx_extended_property p WHERE p.name = property;
    END IF;
    RETURN;
  END IF;
  SELECT tqx_ep_parse(d.description) INTO props FROM pg_description d
    WHERE d.classoid = o.classid AND d.objoid = o.objid AND d.objsubid = o.objsubid;
  props := coalesce(props, '{}'::jsonb);
  SELECT k INTO key FROM jsonb_object_keys(props) AS k WHERE k = property COLLATE tqx_polish_ci_as LIMIT 1;
  IF op = 'add' AND key IS NOT NULL THEN
    RAISE EXCEPTION USING MESSAGE = format('Property cannot be added. Property ''%s'' already exists for ''%s''.', property, what),
      DETAIL = 'SQL Server error 15233';
  ELSIF op <> 'add' AND key IS NULL THEN
    RAISE EXCEPTION USING MESSAGE = format('Property cannot be updated or deleted. Property ''%s'' does not exist for ''%s''.', property, what),
      DETAIL = 'SQL Server error 15217';
  END IF;
  IF op = 'add' THEN
    props := props || jsonb_build_object(property, val);
  ELSIF op = 'update' THEN
    props := props || jsonb_build_object(key, val);
  ELSE
    props := props - key;
  END IF;
  EXECUTE format('COMMENT ON %s IS %L', o.target, CASE WHEN props = '{}'::jsonb THEN NULL ELSE props::text END);
END $$;

CREATE OR REPLACE PROCEDURE tqx_sp_addextendedproperty(name text, value text DEFAULT NULL,
    level0type text DEFAULT NULL, level0name text DEFAULT NULL, level1type text DEFAULT NULL,
    level1name text DEFAULT NULL, level2type text DEFAULT NULL, level2name text DEFAULT NULL)
  LANGUAGE sql AS $$
  SELECT tqx_ep_write('add', 'sp_addextendedproperty', name, value, level0type, level0name, level1type, level1name,
                      level2type, level2name) $$;
CREATE OR REPLACE PROCEDURE tqx_sp_updateextendedproperty(name text, value text DEFAULT NULL,
    level0type text DEFAULT NULL, level0name text DEFAULT NULL, level1type text DEFAULT NULL,
    level1name text DEFAULT NULL, level2type text DEFAULT NULL, level2name text DEFAULT NULL)
  LANGUAGE sql AS $$
  SELECT tqx_ep_write('update', 'sp_updateextendedproperty', name, value, level0type, level0name, level1type,
                      level1name, level2type, level2name) $$;
CREATE OR REPLACE PROCEDURE tqx_sp_dropextendedproperty(name text, level0type text DEFAULT NULL,
    level0name text DEFAULT NULL, level1type text DEFAULT NULL, level1name text DEFAULT NULL,
    level2type text DEFAULT NULL, level2name text DEFAULT NULL)
  LANGUAGE sql AS $$
  SELECT tqx_ep_write('drop', 'sp_dropextendedproperty', name, NULL, level0type, level0name, level1type, level1name,
                      level2type, level2name) $$;

-- Application locks: advisory locks of this database under the engine's own
-- first key, so they meet no other user of advisory locks. 'Session' locks
-- last until released or until the connection ends; 'Transaction' locks
-- until the transaction ends (PostgreSQL cannot give them back earlier).
-- Results as SQL Server's: 0 granted at once, 1 granted after waiting, -1
-- timed out, -999 a wrong argument or (on release) a lock not held.
CREATE OR REPLACE FUNCTION tqx_sp_getapplock(resource text, lockmode text, lockowner text DEFAULT 'Transaction',
    locktimeout integer DEFAULT NULL, dbprincipal text DEFAULT 'public') RETURNS integer
  LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  k1 constant integer := 1953658977;
  k2 integer;
  mode text := lower(lockmode);
  owner text := lower(coalesce(lockowner, 'transaction'));
  is_shared boolean;
  got boolean;
  waited boolean := false;
  deadline timestamptz;
BEGIN
  IF resource IS NULL OR length(resource) > 255 OR mode IS NULL
     OR mode NOT IN ('shared', 'update', 'intentshared', 'intentexclusive', 'exclusive')
     OR owner NOT IN ('session', 'transaction') THEN
    RETURN -999;
  END IF;
  k2 := hashtext(resource);
  is_shared := mode IN ('shared', 'intentshared');
  IF locktimeout IS NOT NULL AND locktimeout >= 0 THEN
    deadline := clock_timestamp() + locktimeout * interval '1 millisecond';
  END IF;
  LOOP
    got := CASE WHEN owner = 'session' AND is_shared THEN pg_try_advisory_lock_shared(k1, k2)
                WHEN owner = 'session' THEN pg_try_advisory_lock(k1, k2)
                WHEN is_shared THEN pg_try_advisory_xact_lock_shared(k1, k2)
                ELSE pg_try_advisory_xact_lock(k1, k2) END;
    IF got THEN
      RETURN CASE WHEN waited THEN 1 ELSE 0 END;
    END IF;
    IF deadline IS NOT NULL AND clock_timestamp() >= deadline THEN
      RETURN -1;
    END IF;
    PERFORM pg_sleep(0.02);
    waited := true;
  END LOOP;
END $$;

CREATE OR REPLACE FUNCTION tqx_sp_releaseapplock(resource text, lockowner text DEFAULT 'Transaction',
    dbprincipal text DEFAULT 'public') RETURNS integer LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  k1 constant integer := 1953658977;
  k2 integer;
  held text;
BEGIN
  IF resource IS NULL THEN
    RETURN -999;
  END IF;
  k2 := hashtext(resource);
  SELECT l.mode INTO held FROM pg_locks l
    WHERE l.locktype = 'advisory' AND l.pid = pg_backend_pid() AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())
      AND l.classid = k1::oid AND l.objid = k2::oid AND l.objsubid = 2 AND l.granted
    ORDER BY l.mode = 'ExclusiveLock' DESC LIMIT 1;
  IF held IS NULL THEN
    RETURN -999;
  END IF;
  IF lower(coalesce(lockowner, 'transaction')) <> 'session' THEN
    RETURN 0;
  END IF;
  IF held = 'ExclusiveLock' THEN
    PERFORM pg_advisory_unlock(k1, k2);
  ELSE
    PERFORM pg_advisory_unlock_shared(k1, k2);
  END IF;
  RETURN 0;
END $$;
)SQL";
}

std::string CompatRoutineName(std::wstring_view name)
{
    static const char* const kNames[] = {
        "sp_addextendedproperty", "sp_updateextendedproperty", "sp_dropextendedproperty", "fn_listextendedproperty",
        "sp_getapplock",          "sp_releaseapplock",         "col_length",              "has_dbaccess",
        "has_perms_by_name",      "fileproperty",
    };
    std::string folded = WideToUtf8(FoldName(name));
    for (const char* n : kNames)
        if (folded == n)
            return std::string("tqx_") + n;
    return {};
}

bool IsSetAppRole(std::wstring_view name)
{
    return FoldName(name) == L"sp_setapprole";
}

TypeInfo CompatPropertyType(std::wstring_view function, std::wstring_view property)
{
    std::wstring p = FoldName(property);
    static const wchar_t* const kServerInts[] = {L"engineedition", L"editionid", L"isfulltextinstalled",
                                                 L"isintegratedsecurityonly", L"isclustered", L"issingleuser",
                                                 L"ishadrenabled", L"lcid"};
    static const wchar_t* const kDatabaseInts[] = {
        L"comparisonstyle", L"lcid", L"version", L"isautoclose", L"isautoshrink", L"isfulltextenabled",
        L"isinstandby", L"isansinullsenabled", L"isquotedidentifiersenabled", L"isarithmeticabortenabled",
        L"isrecursivetriggersenabled", L"istornpagedetectionenabled"};
    auto listed = [&p](const auto& names) {
        for (const wchar_t* n : names)
            if (p == n)
                return true;
        return false;
    };
    if (function == L"serverproperty" ? listed(kServerInts) : listed(kDatabaseInts))
        return TypeInfo{SqlType::Int, 0, 0, 0};
    return TypeInfo{SqlType::NVarChar, 128, 0, 0};
}

int CompatErrorNumber(std::string_view detail)
{
    constexpr std::string_view kPrefix = "SQL Server error ";
    if (detail.substr(0, kPrefix.size()) != kPrefix)
        return 0;
    return std::atoi(std::string(detail.substr(kPrefix.size())).c_str());
}

} // namespace tqx::tsql
