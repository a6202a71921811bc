-- Hands out keys of a table: reserves `liczba` consecutive keys from the
-- table's counter in tav_Ident (row `nazwa`) and gives back the first of them
-- in `wynik`; the counter then stands on the key after the last one reserved.
--
--   EXEC spIdentyfikator 'nz_OdsetkiKarne', 1, @Ident OUTPUT
--   command "spIdentyfikator" (stored procedure): nazwa, liczba, wynik (output)
--
-- * The reservation is one UPDATE of the counter row: the row lock it takes
--   makes concurrent callers queue behind each other, so two connections
--   never get overlapping ranges. The programs call it on a connection of its
--   own outside any transaction, so keys once handed out stay used even when
--   the caller's work is rolled back.
-- * Keys up to ido_minIdValue belong to the standard data: a counter at or
--   below its bound starts at bound + 1, as the schema upgrade lifts it.
-- * No counter of that name: `wynik` is NULL (the callers take that as
--   failure) and nothing is written; a counter is never made up here, since
--   keys counted from 1 could collide with rows the table holds.
-- * A count below 1 is an error; so is a range beyond the integer keys
--   (integer out of range), which leaves the counter unchanged.
-- * The shared connections wait for no lock ("SET LOCK_TIMEOUT 0"), but the
--   counter row is held only for the moment of another allocation, so the
--   procedure waits a few seconds for it rather than fail a caller that
--   merely came at the same time.
CREATE OR REPLACE PROCEDURE "spIdentyfikator"(
    nazwa  varchar(50),
    liczba integer,
    INOUT wynik integer DEFAULT NULL)
LANGUAGE plpgsql
SET lock_timeout = '5s'
AS $$
BEGIN
    wynik := NULL;
    IF liczba IS NULL OR liczba < 1 THEN
        RAISE EXCEPTION 'spIdentyfikator: liczba musi być co najmniej 1 (jest %).', coalesce(liczba::text, 'NULL');
    END IF;
    UPDATE "tav_Ident"
       SET "ido_Wartosc" = greatest("ido_Wartosc", coalesce("ido_minIdValue", 0) + 1) + liczba
     WHERE "ido_Nazwa" = rtrim(nazwa)
    RETURNING "ido_Wartosc" - liczba INTO wynik;
END
$$;
