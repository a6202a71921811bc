-- a x b / c rounded to the given number of places (halves away from zero);
-- the product is divided unrounded, so that no precision is lost between
-- the two steps. A zero divisor is the division-by-zero error.
--
--   dbo.fnTavMulDiv(SUM(dbo.fnTavMul(iwp_CenaNetto,iwp_StanMagazyn,2)),1,SUM(iwp_StanMagazyn),2)
CREATE OR REPLACE FUNCTION "fnTavMulDiv"(a numeric, b numeric, c numeric, places integer)
RETURNS numeric
LANGUAGE sql IMMUTABLE
AS $$ SELECT round(a * b / c, places) $$;
