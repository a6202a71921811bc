-- The product of two amounts rounded to the given number of places (halves
-- away from zero, as ROUND does), the way every stored amount is computed:
--
--   dbo.fnTavMul(iwp_StanMagazyn, iwp_CenaNetto, 2)
--   dbo.fnTavMul((CASE WHEN dok_KwWartosc>=0.0 THEN 1.0 ELSE -1.0 END), <sum>, 2)
--
-- NULL in, NULL out.
CREATE OR REPLACE FUNCTION "fnTavMul"(a numeric, b numeric, places integer)
RETURNS numeric
LANGUAGE sql IMMUTABLE
AS $$ SELECT round(a * b, places) $$;
