ALTER VIEW [dbo].[vwT] (a, b) AS SELECT t.a, u.b FROM t JOIN t AS u ON u.a = t.a WHERE t.b <> N'x'
GO
