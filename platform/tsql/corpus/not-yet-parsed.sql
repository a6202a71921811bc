ALTER TABLE [x].[x]
	ADD CONSTRAINT [x]
		FOREIGN KEY (%s)
		REFERENCES [x].[x] (%s)
		ON UPDATE x_Tabela
		ON DELETE
EXEC sp_addextendedproperty 'TavUpdateAction', 'DropAndRecreate', 'SCHEMA', 'x', 'TABLE', 'x', 'CONSTRAINT', 'x'

