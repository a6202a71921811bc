select fp_Id, fp_Nazwa, fp_Termin, fp_Typ from sl_FormaPlatnosci order by fp_Typ, fp_Termin

select * from sl_Kategoria order by kat_Nazwa

SELECT ?=1 FROM x_Tabela WHERE x_Kolumna=1

SELECT ? = CASE
	WHEN EXISTS( SELECT 1 )
	THEN	CONVERT( bit, 1 )
	ELSE	CONVERT( bit, 0 )
		END

SELECT qm2os_Id, qm2os_IdOperacji, qm2os_NazwaFunkcji, qm2os_NazwaWyswietlana, qm2os_Typ, qm2os_SkrotKlawiszowy, qm2ks_Id, qm2ks_Guid, qm2ks_Obiekt, qm2ks_Timer, qm2ks_Grid, qm2rg_IdKomponentu, ISNULL(qm2ks_IdDefinicji, 0) AS qm2ks_IdDefinicji FROM qm2_OperacjaQuelmowa LEFT JOIN qm2_KomponentQuelmowy ON qm2os_IdKomponentu = qm2ks_Id LEFT JOIN qm2_RozszerzenieGrida ON qm2rg_IdRozszerzenia = qm2ks_Id WHERE qm2os_Stan = 1 ORDER BY qm2os_Kolejnosc ASC

SELECT vwcg_Section, vwcg_User, vwcg_Service, vwcg_Data, vwcg_FiltersData FROM vw__Konfiguracja WHERE vwcg_Section='x' AND vwcg_User=1 AND vwcg_Service=1

SELECT * FROM ui_Kolor WHERE uic_Id=1

SELECT TOP 1 pd_DisableScripts FROM pd__Podmiot

SELECT uz_id, ltrim(rtrim(uz_Nazwisko+ ' '+uz_imie)) as uz_NazwiskoImie FROM pd_Uzytkownik ORDER BY uz_Nazwisko, uz_Imie

SELECT uz_Id, uz_NazwiskoImie, uz_ImieNazwisko FROM vwPracownicyPodmiotuSelvan WHERE mag_Id=1 ORDER BY uz_Nazwisko, uz_Imie

SELECT pk_ID,pk_Imie,pk_Nazwisko FROM kh_Pracownik WHERE pk_IdKh=1 ORDER BY pk_Nazwisko,pk_Imie

SELECT pr_Id, pr_Imie, pr_Nazwisko FROM pr_Pracownik WHERE pr_aktywny=1 ORDER BY pr_Nazwisko,pr_Imie

SELECT pr_Id, pr_Imie, pr_Nazwisko FROM pr_Pracownik ORDER BY pr_Nazwisko,pr_Imie

SELECT pw_Id, pw_Imie, pw_Nazwisko FROM pd_Wspolnik WHERE pw_Aktywny=1 ORDER BY pw_Nazwisko,pw_Imie

SELECT pw_Id, pw_Imie, pw_Nazwisko FROM pd_Wspolnik ORDER BY pw_Nazwisko,pw_Imie

SELECT pw_Id, pw_Imie, pw_Nazwisko FROM pd_Wspolnik WHERE pw_Aktywny=1 OR pw_Id=1 ORDER BY pw_Nazwisko,pw_Imie

SELECT sa_Id, sa_Nazwa FROM sl_StawkaAkordowa

SELECT za_Id, za_Nazwa FROM sl_ZestawAkordowy

SELECT sp_Id, sp_Nazwa FROM sl_StawkaProwizyjna

SELECT * FROM plb_Skladnik WHERE sp_Aktywny>0 AND sp_Typ=1

SELECT * FROM plb_Skladnik WHERE sp_Aktywny > 0 AND sp_Typ = 1

SELECT * FROM plb_Skladnik WHERE sp_Aktywny>0 AND sp_Typ=1 AND sp_Rodzaj=1

SELECT upz_Id,upz_Nazwa FROM plb_UmowaCP_Parametry_Zestaw

SELECT pch_Id,pch_Tresc,pch_Kod FROM sl_PracaSzczegolnyCharakter

SELECT slp_Id,slp_Nazwa FROM plb_SzablonLP

SELECT dzi_Id, dzi_Nazwa FROM sl_Dzial

SELECT stn_Id, stn_Nazwa FROM sl_Stanowisko

SELECT slk_Id,slk_Nazwa from sl_Kalendarz

SELECT ir_Id, ir_Nazwa FROM is_RodzajInstytucji ORDER BY ir_Id

SELECT ln_Id, ln_Nazwa FROM sl_LicznikNumeracji

SELECT fn_Id,fn_Nazwa FROM sl_FormatNumeracji WHERE fn_TypNumeru = 1

SELECT td_Id,td_Opis, td_Domyslna FROM sl_BrevTrescDok WHERE td_TypDokumentu = 1

select wngl_Id, wngl_Nazwa from wy_Naglowek where wngl_TypNaglowka = 1

SELECT kat_ID,kat_Nazwa FROM sl_Kategoria ORDER BY kat_Nazwa

SELECT kd_Id,kd_Nazwa,kd_Domyslna FROM sl_KategoriaDokumentu ORDER BY kd_Nazwa

SELECT te_Id, te_Nazwa FROM sl_TypEwidVAT WHERE te_Rodzaj=1 ORDER BY te_Pozycja

SELECT str_Id, str_Nazwa FROM prz__StawkaRyczaltu ORDER BY str_Wartosc DESC

SELECT wl_Id, wl_Symbol FROM sl_Waluta

SELECT wl_Id, wl_Nazwa, wl_Symbol FROM sl_Waluta

SELECT * FROM sl_KategoriaZestawien ORDER BY kz_Nazwa

SELECT ckh_Id,ckh_Nazwa FROM sl_CechaKh ORDER BY ckh_Nazwa

SELECT ctw_Id, ctw_Nazwa FROM sl_CechaTw ORDER BY ctw_Nazwa

SELECT robr_Id, robr_Symbol + '  (od ' + LEFT(CONVERT(VARCHAR, robr_DataOd, 120), 10) + ' do ' + LEFT(CONVERT(VARCHAR, robr_DataDo, 120), 10) + ')' + CASE WHEN robr_Zamkniety = 1 THEN ' - zamknięty' ELSE '' END AS Nazwa FROM pd_RokObrotowy ORDER BY robr_DataOd

SELECT sop_id, sop_Opis FROM sl_Opis ORDER BY sop_Opis

SELECT poj_Id, poj_Marka, poj_NrRej FROM poj_Pojazd WHERE poj_Uzywany=1 ORDER BY poj_Marka,poj_NrRej

SELECT poj_Id, poj_Marka, poj_NrRej FROM poj_Pojazd ORDER BY poj_Marka,poj_NrRej

SELECT poj_Id, poj_Marka, poj_NrRej FROM poj_Pojazd WHERE poj_Id=1 ORDER BY poj_Marka,poj_NrRej

SELECT sptr_Id, sptr_Trasa FROM sl_PojTrasa ORDER BY sptr_Trasa

SELECT spc_Id, spc_Cel FROM sl_PojCel ORDER BY spc_Cel

SELECT mag_Id, mag_Symbol, mag_Nazwa FROM vwp_sl_Magazyn where mag_status = 1

SELECT mag_Id, mag_Symbol, mag_Nazwa FROM vwp_sl_MagazynPrzesuniecia WHERE mag_Status = 1

SELECT mag_Id, mag_Symbol, mag_Nazwa FROM sl_Magazyn WHERE mag_Status = 1

SELECT mag_Id, mag_Symbol, mag_Nazwa FROM sl_Magazyn WHERE (NOT EXISTS (SELECT * FROM sl_MagazynProfil WHERE pf_IdObiektu = mag_Id AND pf_IdUzytkownika = 1))

SELECT ks_Id, ks_Symbol, ks_Nazwa FROM vwp_dks_Kasa

SELECT ks_Id, ks_Symbol, ks_Nazwa FROM dks_Kasa WHERE (NOT EXISTS (SELECT * FROM dks_KasaProfil WHERE pf_IdObiektu = ks_Id AND pf_IdUzytkownika = 1))

SELECT okr_DataOd, okr_DataDo FROM pd_Okres WHERE okr_Id=1

SELECT DISTINCT dw_DeklNazwa, dw_Opis FROM dekl_Wersja WHERE (dw_Programy&1>0) AND dw_Standardx AND (dw_Widocznoscx ) AND dw_Zalacznikx AND 1 = 1 ORDER BY dw_DeklNazwa

SELECT dw_Id, dw_DeklNazwa, dw_Wersja, dw_WersjaOryg, dw_WaznaOd, dw_WaznaDo FROM dekl_Wersja WHERE (dw_Programy&1>0) AND dw_Standardx  AND dw_Widocznoscx ORDER BY dw_Wersja DESC

SELECT DISTINCT x_Kolumna, 1 AS TEXT_FIELD FROM x_Tabela     ORDER BY TEXT_FIELD

SELECT DISTINCT x_Kolumna, 1 AS TEXT_FIELD FROM x_Tabela

SELECT * FROM rb__RachBankowy WHERE rb_TypObiektu = 1 AND rb_Status = 'x'

SELECT * FROM vwp_rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'x'

SELECT * FROM rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'x'

SELECT * FROM hb_Usluga

SELECT * FROM sl_Magazyn

SELECT * FROM vwZlecenia LEFT JOIN kh__Kontrahent ON kh_Id = zlpz_IdKontrahenta LEFT JOIN adr__Ewid ON adr_IdObiektu = kh_Id AND adr_TypAdresu = 1

SELECT * FROM sl_RejestrKsiegowy

SELECT * FROM vwp_dks_Kasa

SELECT * FROM sl_Kategoria

SELECT pkw_Id, pkw_Numer + ' ' + pkw_Opis, pkw_Numer, pkw_Opis FROM sl_PKWiU ORDER BY pkw_Numer ASC

SELECT * FROM sl_RodzajDowoduKsiegowego

SELECT sc_Id, sc_Stan FROM sl_StanCywilny ORDER BY sc_Stan

SELECT upr_Id, upr_Nazwa FROM sl_Uprawnienie ORDER BY upr_Nazwa

SELECT bo_Id, bo_Nazwa FROM sl_BadanieOkresowe ORDER BY bo_Nazwa

SELECT kbhp_Id, kbhp_Nazwa FROM sl_KursBHP ORDER BY kbhp_Nazwa

SELECT grp_Id, grp_Nazwa FROM sl_GrupaPrac ORDER BY grp_Nazwa

SELECT pde_Id, pde_Kod, pde_Opis FROM sl_PrawoDoEmerytury ORDER BY pde_Kod

SELECT stn_Id, stn_Kod, stn_Opis FROM sl_StopienNiepelnosprawnosci ORDER BY stn_Kod

SELECT stnp_Id, stnp_Kod, stnp_Opis FROM sl_StopienNiezdolnosciDoPracy ORDER BY stnp_Kod

SELECT wyk_Id, wyk_Kod, wyk_Opis FROM sl_Wyksztalcenie ORDER BY wyk_Kod

SELECT ksw_Id, ksw_Kod, ksw_Opis FROM sl_KodSwiadczenia ORDER BY ksw_Kod

SELECT kpw_Id, kpw_Kod, kpw_Opis FROM sl_KodPrzyczynyWyrejestrowania ORDER BY kpw_Kod

SELECT onfz_Id, onfz_Kod, onfz_Opis FROM sl_OddzialNFZ ORDER BY onfz_Kod

SELECT tu_Id, tu_Kod, tu_Opis FROM sl_TytulUbezpieczenia ORDER BY tu_Kod

SELECT tid_Id, tid_Kod, tid_Nazwa FROM sl_TypIdentyfikatora ORDER BY tid_Kod

SELECT pokr_Id, pokr_Kod, pokr_Opis FROM sl_Pokrewienstwo ORDER BY pokr_Kod

SELECT is_Id, adr_Nazwa FROM is__Instytucja a INNER JOIN adr__Ewid b ON a.is_Id = b.adr_IdObiektu WHERE a.is_Rodzaj=1 AND b.adr_TypAdresu=5 ORDER BY adr_Nazwa

SELECT is_Id, adr_Nazwa FROM is__Instytucja a INNER JOIN adr__Ewid b ON a.is_Id = b.adr_IdObiektu WHERE b.adr_TypAdresu=5 ORDER BY adr_Nazwa

SELECT DISTINCT ucp_PowodRozwiazania AS um_PowodRozwiazania FROM pl_UmowaCP WHERE ucp_PowodRozwiazania<>'' UNION SELECT DISTINCT up_PowodRozwiazania AS um_PowodRozwiazania FROM pl_UmowaOPrace WHERE up_PowodRozwiazania<>'' ORDER BY um_PowodRozwiazania

select * from sl_BrevPrzyczynaRozwUmowy

SELECT zw_Id, zw_Kod+' - '+zw_Opis AS zw_Nazwa FROM sl_Zawod ORDER BY zw_Kod

select sup_Id, sup_Nazwa from sl_SzablonUmowyOPrace WHERE sup_Rodzaj = 1 ORDER BY sup_Nazwa

select sucp_Id, sucp_Nazwa from sl_SzablonUmowyCP ORDER BY sucp_Nazwa

SELECT hucp_Id, hucp_Nazwa FROM sl_HarmonogramUmowyCP ORDER BY hucp_Nazwa

SELECT oa_Id, oa_Nazwa FROM sl_OpisAbsencji ORDER BY oa_Nazwa

SELECT sp_Id, CASE WHEN sp_Aktywny>0 THEN sp_Nazwa ELSE '(nieaktywny) ' + sp_Nazwa END AS sp_Nazwa

SELECT * FROM sl_BrevAtrybutGodzinDni

SELECT DISTINCT DATA FROM vwBrevCRKartaWynagrodzenDaty ORDER BY DATA

SELECT DISTINCT Year(lp_Data) FROM pl_ListaPlac ORDER BY Year(lp_Data)

SELECT woj_Id, woj_Nazwa FROM sl_Wojewodztwo ORDER BY woj_Nazwa

SELECT pa_Id,pa_Nazwa FROM sl_Panstwo WHERE pa_CzlonekUE = 1 AND pa_KodPanstwaUE <> 'PL' ORDER BY pa_Nazwa

SELECT pa_Id, pa_Nazwa FROM sl_Panstwo ORDER BY pa_Nazwa

SELECT DISTINCT adr_Miejscowosc FROM adr__Ewid WHERE LEN(adr_Miejscowosc)>0 ORDER BY adr_Miejscowosc

select grt_Id, grt_Nazwa from sl_GrupaTw order by grt_Nazwa

select grk_Id, grk_Nazwa from sl_GrupaKh order by grk_Nazwa

select mdt_Id, mdt_Nazwa from sl_ModelTw order by mdt_Nazwa

select wct_Id, wct_Nazwa from sl_WlasciwCechTw order by wct_Nazwa

select fp_Id, fp_Nazwa, fp_Termin from sl_FormaPlatnosci where fp_Typ = 1 order by fp_Termin

SELECT krt_Kod, krt_Nazwa FROM sl_KodRodzajuTransakcji WHERE krt_Aktywny=1

SELECT krp_Id, krp_Kod, krp_Nazwa FROM sl_KrajPochodzenia ORDER BY krp_Nazwa

SELECT is_Id, adr_Nazwa FROM is__Instytucja INNER JOIN adr__Ewid ON  is_Id = adr_IdObiektu WHERE is_Rodzaj = 3 AND is_FunduszPromocji = 1 AND adr_TypAdresu = 5 ORDER BY adr_Nazwa

SELECT suc_Id, suc_Kod, suc_Opis FROM sl_UrzadCelny ORDER BY suc_Opis

SELECT akc_Id, akc_Nazwa FROM sl_ZwolnienieZAkcyzy WHERE akc_CzyWidoczna = 1 OR akc_Id = 1

SELECT vat_Id, vat_Nazwa FROM sl_StawkaVAT WHERE vat_CzyWidoczna = 1 ORDER BY vat_Pozycja

SELECT twp_NazwaCeny1, twp_NazwaCeny2, twp_NazwaCeny3, twp_NazwaCeny4, twp_NazwaCeny5, twp_NazwaCeny6, twp_NazwaCeny7, twp_NazwaCeny8, twp_NazwaCeny9, twp_NazwaCeny10 FROM tw_Parametr

select k.uko_id, k.uko_nazwa, k.uko_Komputer from uf_sterownik s

SELECT ks_Id, ks_Symbol, ks_Nazwa FROM vwp_dks_Kasa WHERE ks_Id <> 1 ORDER BY ks_Nazwa

SELECT ks_Id, ks_Symbol, ks_Nazwa FROM dks_Kasa WHERE ks_Id <> 1 ORDER BY ks_Nazwa

SELECT ks_Id, ks_Symbol, ks_Nazwa FROM vwp_dks_KasaTransfer WHERE ks_Id <> 1 ORDER BY ks_Nazwa

SELECT rb_Id, rb_Numer, rb_Nazwa FROM vwp_rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'N' AND rb_Id <> 1 ORDER BY rb_Nazwa

SELECT rb_Id, rb_Numer, rb_Nazwa FROM rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'N' AND rb_Id <> 1 ORDER BY rb_Nazwa

SELECT rb_Id, rb_Nazwa, rb_Numer FROM rb__RachBankowy WHERE rb_TypObiektu=2 AND rb_Status<>'U' AND rb_IdObiektu = 1

SELECT hb_Id, hb_Nazwa FROM dks_HomeBanking ORDER BY hb_Nazwa

SELECT wpt_Id, wpt_Symbol, wpt_Nazwa FROM sl_TypWplaty ORDER BY wpt_Symbol

SELECT wpt_Id, wpt_Symbol, wpt_Nazwa FROM sl_TypWplaty WHERE wpt_Symbol <> 'K' ORDER BY wpt_Symbol

SELECT wpt_Id, wpt_Symbol, wpt_Nazwa FROM sl_TypWplaty WHERE wpt_Symbol <> 'B' AND wpt_Symbol <> 'K' ORDER BY wpt_Symbol

SELECT fdw_Id, fdw_Nazwa FROM sl_FormaDzialaniaWindykacyjnego

SELECT fdw_Id, fdw_Nazwa FROM sl_FormaDzialaniaWindykacyjnego WHERE fdw_Ponaglenie>0

SELECT sltr_Id, sltr_Tresc FROM sl_Tresc ORDER BY sltr_Tresc

SELECT sf_Id, sf_Nazwa FROM sf_Sprawozdanie WHERE sf_Typ=1

select sr_Id, sr_Nazwa from sl_SzablonRachunku ORDER BY sr_Nazwa

SELECT * FROM sl_RodzajOdliczenia ORDER BY rod_Numer

SELECT * FROM sl_RodzajObnizki ORDER BY rob_Numer

SELECT kpd_Id, kpd_Nazwa FROM sl_KategoriaPozycjiDekretu ORDER BY kpd_Nazwa

SELECT rks_Id, rks_Symbol, rks_Nazwa FROM sl_RejestrKsiegowy ORDER BY rks_Symbol

SELECT zlpz_Id, zlpz_NumerZlecenia + ' ' + zlpz_Nazwa as zlpz_NumerNazwa FROM vwZlecenia ORDER BY zlpz_NumerZlecenia DESC

SELECT zlpz_Id, zlpz_Nazwa FROM zlp__Zlecenie ORDER BY zlpz_Nazwa

SELECT stm_Id, stm_Nazwa FROM st_MPK ORDER BY stm_Nazwa

select stm_Id, stm_Nazwa from st_MPK ORDER BY stm_Nazwa

SELECT DISTINCT sto_Uzytkownik FROM st_Operacja WHERE sto_Uzytkownik<>'' ORDER BY sto_Uzytkownik

SELECT st_Id, st_Nazwa, st_NrInw FROM st_SrodekTrwaly ORDER BY st_Nazwa

SELECT kprp_WersjaVEvO FROM kpr_Parametr WHERE kprp_Id =1

select str_Id, str_Nazwa, str_Wartosc, str_Pozycja from prz__StawkaRyczaltu where str_Aktywna=1 order by str_Wartosc ,str_Id

SELECT rdk_Id, rdk_Nazwa FROM sl_RodzajDowoduKsiegowego

SELECT ko_Id, ko_Nr FROM pk_PlanKont WHERE ko_PodlegaWycenie = 1 AND ko_IdRokuObrotowego = 1

SELECT stp_Id, st_Nazwa, stp_Ok, st_NrInw FROM st_SrodekTrwaly INNER JOIN st_PlanAMRok ON st_Id=stp_IdSrodka WHERE stp_Rok=1 ORDER BY st_Nazwa

SELECT trc_Id, trc_Nazwa FROM sl_CrmScenariusz ORDER BY trc_Nazwa

SELECT tre_Id, tre_Nazwa FROM sl_CrmTransakcjaPozyskana ORDER BY tre_Nazwa

SELECT reg_Id, reg_Nazwa FROM sl_CrmRegion ORDER BY reg_Nazwa

SELECT bra_Id, bra_Nazwa FROM sl_CrmBranza ORDER BY bra_Nazwa

SELECT sta_Id, sta_Nazwa FROM sl_CrmStanowisko ORDER BY sta_Nazwa

SELECT dzi_Id, dzi_Nazwa FROM sl_CrmDzial ORDER BY dzi_Nazwa

SELECT zpo_Id, zpo_Nazwa FROM sl_CrmZrodloPozyskania ORDER BY zpo_Nazwa

SELECT ctg_Id, ctg_Nazwa FROM ctx_Grupa ORDER BY ctg_Nazwa

SELECT flp_Id, flp_Nazwa FROM fl_Grupy WHERE flp_Id NOT IN (35, 65) ORDER BY flp_Nazwa

SELECT flp_Id, flp_Nazwa FROM fl_Grupy WHERE flp_Id<>54 AND flp_Id<>35 ORDER BY flp_Nazwa

SELECT flg_Numer FROM fl__Flagi WHERE flg_IdGrupy = 1 AND flg_Id <> 1

SELECT dbo.fnMAKE_DOKPARAM_EXT( dd_DokTyp, dd_DokPodtyp, dd_Id ) AS IDENT, dd_Nazwa, dd_DokTyp, dd_DokPodtyp

SELECT ctg_Sql FROM ctx_Grupa WHERE ctg_Id = 1

SELECT pr_Id FROM pr_Pracownik

SELECT ctx_Section, ctx_User, ctx_Data FROM ctx__Konfiguracja WHERE ctx_Section='x' AND ctx_User=1

SELECT SERVERPROPERTY('IsFullTextInstalled')

USE [x]

SELECT CASE WHEN EXISTS(SELECT * FROM sys.fulltext_indexes i LEFT JOIN sys.fulltext_catalogs c on c.fulltext_catalog_id  = i.fulltext_catalog_id LEFT JOIN sys.tables t ON t.object_id = i.object_id WHERE t.name = 'x' AND c.name = 'x') THEN 1 ELSE 0 END

IF EXISTS(SELECT * FROM sys.fulltext_indexes fts LEFT JOIN sys.tables t ON t.object_id = fts.object_id WHERE t.name = 'bib_ZawartoscPliku')
BEGIN
DROP FULLTEXT INDEX ON bib_ZawartoscPliku
END
IF EXISTS(SELECT * FROM sys.fulltext_catalogs WHERE name = 'BibliotekaDok_FtsCatalog')
BEGIN
DROP FULLTEXT CATALOG BibliotekaDok_FtsCatalog
END

IF EXISTS(SELECT * FROM sys.fulltext_indexes fts LEFT JOIN sys.tables t ON t.object_id = fts.object_id WHERE t.name = 'em_SearchContent')
BEGIN
DROP FULLTEXT INDEX ON em_SearchContent
END
IF EXISTS(SELECT * FROM sys.fulltext_catalogs WHERE name = 'Wiadomosci_FtsCatalog')
BEGIN
DROP FULLTEXT CATALOG Wiadomosci_FtsCatalog
END

TRUNCATE TABLE em_SearchContent

SELECT	em_Id AS Ident
FROM		em__Email LEFT JOIN em_SearchContent ON esc_EmailId = em_Id
WHERE		esc_Id IS NULL OR esc_Id IS NOT NULL AND esc_Content LIKE ''

UPDATE pd_Uprawnienie SET upr_Nazwa = 'x' WHERE upr_Id = 1

UPDATE pd_Uprawnienie SET upr_Program = upr_Program & (~8) WHERE upr_Id IN (1)

UPDATE pd_Uprawnienie SET upr_Program = upr_Program | 8 WHERE upr_Id IN (1)

SELECT * FROM darn_Parametry

SELECT adr_TypAdresu, adr_IdObiektu FROM adr__Ewid INNER JOIN adr_Email ON am_IdAdres = adr_Id WHERE am_Id = 1

SELECT kh_IdOpiekun AS ID FROM kh__Kontrahent WHERE kh_Id = 1

SELECT pk_IdOpiekun AS ID FROM kh_Pracownik WHERE pk_Id = 1

SELECT x_Kolumna, 1 FROM x_Tabela WHERE x_Kolumna=1

SELECT x_Kolumna, 1 FROM x_Tabela WHERE x_Kolumna = 'x'   ORDER BY x_Kolumna ASC

SELECT x_Kolumna, 1 FROM x_Tabela WHERE x_Kolumna like 'x%'   ORDER BY x_Kolumna ASC

SELECT DISTINCT 1,pow_Nazwa FROM sl_CrmPowitanie UNION SELECT DISTINCT 1,kh_Powitanie FROM kh__Kontrahent WHERE LEN(kh_Powitanie)>0 ORDER BY pow_Nazwa

SELECT qxt_Id, qxt_nazwa FROM qx_Transformacja WHERE qxt_ObiektId = 1

SELECT qxt_Transformacja FROM qx_Transformacja WHERE qxt_Id = 1

select sop_Id, sop_Opis from sl_Opis order by sop_Opis

SELECT x_Kolumna, 1 FROM x_Tabela WHERE x_Kolumna IN (1)

SELECT ea_Id AS x_Id FROM em_Account WHERE ea_OwnerId=1 UNION SELECT ev_Id AS x_Id FROM em_AccVisibleTo WHERE ev_UserId=1

select ?=convert( bit, case when exists(
select * from x_Tabela
where
	x_Kolumna =	?
and x_Kolumna =	?
and x_Kolumna =	? )
then
	1
else
	0
end
)
;

delete from x_Tabela
where
	x_Kolumna =	?
and x_Kolumna =	?
and x_Kolumna =	?
;

IF object_id('tempdb..#tmp_CalcIdSum') IS NOT NULL  DELETE FROM #tmp_CalcIdSum ELSE BEGIN  CREATE TABLE #tmp_CalcIdSum ([tmdok_Id] [int] NOT NULL)  CREATE INDEX [IX_tmp_CalcIdSum] ON #tmp_CalcIdSum([tmdok_Id]) END

INSERT INTO #tmp_CalcIdSum (tmdok_Id) VALUES (1)

SELECT x_Kolumna FROM x_Tabela WHERE 0=1

SELECT COUNT(wgr_Id) AS Ile FROM wy_Grid WHERE wgr_GridId = 'x' AND wgr_UserId = 1 AND wgr_Service = 1

DELETE FROM wy_Grid WHERE wgr_GridId = 'x' AND wgr_UserId = 1 AND wgr_Service = 1

SELECT grfw_Id FROM gr_Formatowanie LEFT JOIN gr_FormatowanieUzytkownik ON grfwu_IdFormatowania = grfw_Id AND grfwu_IdUzytkownika = 1 WHERE grfw_Grid = 'x' AND grfw_IdModulu = 1 AND grfwu_IdUzytkownika IS NULL ORDER BY grfw_Kolejnosc ASC

SELECT grfw_Id FROM gr_Formatowanie WHERE grfw_Grid = 'x' AND grfw_IdModulu = 1 ORDER BY grfw_Kolejnosc ASC

SELECT grfw_Id Id, grfw_Nazwa Nazwa, grfw_Kolejnosc Kolejnosc, CASE WHEN grfwu_IdUzytkownika IS NULL THEN 1 ELSE 0 END Wlaczone, CASE WHEN grfw_SqlWarunek IS NULL THEN 1 ELSE 0 END Typ FROM gr_Formatowanie LEFT JOIN gr_FormatowanieUzytkownik ON grfwu_IdFormatowania = grfw_Id AND grfwu_IdUzytkownika = 1 WHERE grfw_Grid = 'x' AND grfw_IdModulu = 1 ORDER BY grfw_Kolejnosc ASC

INSERT INTO gr_FormatowanieUzytkownik SELECT 1, ss_uid FROM pd_Sesja WHERE ss_spid = @@SPID

DELETE FROM gr_FormatowanieUzytkownik WHERE grfwu_IdFormatowania = 1 AND grfwu_IdUzytkownika = (SELECT ss_uid FROM pd_Sesja WHERE ss_spid = @@SPID)

UPDATE gr_Formatowanie SET grfw_Kolejnosc = CASE WHEN grfw_Kolejnosc = 1 THEN 1 WHEN grfw_Kolejnosc = 1 THEN 1 ELSE grfw_Kolejnosc END WHERE grfw_Grid = 'x' AND grfw_IdModulu = 1

UPDATE gr_Formatowanie SET grfw_Kolejnosc = 1 WHERE grfw_Id = 1

SELECT DISTINCT x1.tw_Id FROM tw__Towar x1 INNER JOIN xtw_Ewid x3 ON x1.tw_Id = x3.twx_IdSource

SELECT gr_Id FROM gr__Grid WHERE gr_Section = 'x' AND gr_IdModulu = 1

SELECT gr_FiltrStandardowy, gr_FiltrDodatkowy, gr_FiltrDodatkowyWyliczanie, gr_FiltrDodatkowyZapamietywanie FROM gr__Grid WHERE gr_Section = 'x' AND gr_IdModulu = 1

SELECT wzw_Typ FROM wy_Wzorzec WHERE wzw_Id = 1

SELECT kh_IdOpiekun FROM vwKlienci WHERE kh_Id=1 AND kh_Typ IN (1,2)

SELECT kh_IdOpiekun FROM vwKlienci WHERE kh_Id=1 AND kh_Typ=4

SELECT zd_Personel, zd_Klasa FROM zd__Zadanie WHERE zd_Id=1

SELECT tr_MaObsluzyc FROM tr__Transakcja WHERE tr_Id=1

SELECT CASE WHEN em_AccountId IN (	SELECT ea_Id FROM em_Account WHERE ea_OwnerId = 1 	UNION 	SELECT ev_AccountId FROM em_AccVisibleTo WHERE ev_UserId = 1) THEN 1 ELSE 0 END x1 FROM em__Email WHERE em_Id = 1

SELECT pwp_TypObiektu, pwp_Nazwa, pwp_Typ, pwp_Pole, pwp_Select FROM pw_Pole WHERE 1 = 1

SELECT pwp_TypObiektu, pwp_Nazwa, pwp_Typ, pwp_Pole, pwp_Select FROM pw_Pole JOIN pw_RelacjaDokDef ON pwp_Id = pwr_IdPwp WHERE pwr_Dostepne = 1 AND pwp_TypObiektu = 1 AND pwr_IdDokDef = 1

select qm2s_Strumien from qm2_Skrypt where qm2s_IdKomponentu = 1

SELECT TOP 1 * FROM tav_Szpieg WHERE tavs_TypObiektu = 1 AND tavs_TypObiektuEx = 1 AND tavs_IdObiektu = 1

SELECT
  NULL kc_K,
	CASE
		WHEN ISNULL(kc_U, '') = '' THEN kc_G
		ELSE kc_M
	END kc_M,
	CASE
		WHEN ISNULL(kc_U, '') = '' THEN kc_M
		ELSE kc_U
	END kc_U,
	kc_W
FROM
	sl_KodPocztowy
WHERE
	kc_Id = 1

SELECT
	kc_K,
	CASE
		WHEN ISNULL(kc_U, '') = '' THEN kc_G
		ELSE kc_M
	END kc_M,
	NULL kc_U,
	kc_W
FROM
	sl_KodPocztowy
WHERE
	kc_Id = 1

SELECT
	NULL kc_K,
	NULL kc_M,
	NULL kc_U,
	kc_W
FROM
	sl_KodPocztowy
WHERE
	kc_Id = 1

SELECT DISTINCT x1.kh_Id
FROM kh__Kontrahent AS x1 JOIN xkh_Ewid AS x2
ON x1.kh_Id = x2.khx_IdSource

SELECT DISTINCT kh_Id
FROM kh__Kontrahent

SELECT DISTINCT tw_Id
FROM tw__Towar

SELECT DISTINCT tw.tw_Id
FROM tw__Towar AS tw INNER JOIN kh__Kontrahent AS kh ON tw.tw_IdPodstDostawca=kh.kh_Id

SELECT DISTINCT x1.tw_Id
FROM tw__Towar AS x1 JOIN xkh_Ewid AS x2
ON x1.tw_IdPodstDostawca = x2.khx_IdSource

SELECT DISTINCT tw.tw_Id
FROM tw__Towar as tw INNER JOIN sl_StawkaVAT AS sv ON tw.tw_IdVatSp=sv.vat_Id

SELECT DISTINCT tw.tw_Id
FROM tw__Towar as tw INNER JOIN sl_StawkaVAT AS sv ON tw.tw_IdVatZak=sv.vat_Id

SELECT DISTINCT tw_Id
FROM tw__Towar
INNER JOIN sl_ModelTowar ON tw_Id = mtw_IdTowar
LEFT JOIN sl_ModelTw ON mtw_IdModel = mdt_Id

select ctw_Nazwa, ctw_Id from sl_CechaTw order by ctw_Nazwa

select	twp_NazwaCeny1, twp_NazwaCeny2, twp_NazwaCeny3, twp_NazwaCeny4, twp_NazwaCeny5
		, twp_NazwaCeny6, twp_NazwaCeny7, twp_NazwaCeny8, twp_NazwaCeny9, twp_NazwaCeny10
from tw_Parametr

SELECT mag_Id, mag_Symbol + ' ' + mag_Nazwa as mag_Nazwa FROM vwp_sl_magazyn ORDER BY mag_Symbol, mag_Nazwa

DELETE FROM fl_Wartosc WHERE flw_IdGrupyFlag = ? AND flw_TypObiektu = ? AND flw_IdObiektu = ?

SELECT wzd_WzorzecId FROM wy_WzDomyslny

SELECT * FROM x_Tabela WHERE x_Kolumna=1

SELECT * FROM x_Tabela WHERE x_Kolumna=1 ORDER BY x_Kolumna DESC

SELECT flg_Id, flg_Text, flw_Komentarz FROM fl__Flagi, fl_Wartosc WHERE flg_Id = flw_IdFlagi AND flw_IdGrupyFlag = 1 AND flw_TypObiektu = 1 AND flw_IdObiektu = 1

SELECT ?=pe_Nazwa
FROM par__Ewid
WHERE pe_Id = ?

SELECT ?=1 FROM x_Tabela WHERE x_Kolumna = ?

SELECT x_Kolumna FROM x_Tabela

select ? = flw_IdFlagi from fl_Wartosc where flw_IdGrupyFlag = 1 and flw_IdObiektu = 1

select ? = 1 from fl__Flagi where flg_Id = 1

select ? = flg_Id from fl__Flagi where flg_IdGrupy = 1 and flg_Domyslna = 1

select ? = flg_Text from fl__Flagi where flg_Id = 1

select ? = flg_DomyslnyKomentarz from fl__Flagi where flg_Id = 1

SELECT ? = wzw_Id FROM wy_Wzorzec WHERE wzw_Id = 1

SELECT ? = wzw_Typ FROM wy_Wzorzec WHERE wzw_Id = 1

SELECT pa_CzlonekUE,pa_KodPanstwaUE FROM sl_Panstwo WHERE pa_Id=1

SELECT xp_Nazwa1, xp_Nazwa2, xp_Nazwa3, xp_Nazwa4, xp_Nazwa5, xp_Nazwa6, xp_Nazwa7, xp_Nazwa8 FROM x_Parametrx

SELECT * FROM pw_Pole WHERE pwp_TypObiektu=1

SELECT * FROM pw_Dane WHERE pwd_TypObiektu = 1 AND pwd_IdObiektu = 1

DECLARE @Id INT; SET @Id = ?;

DECLARE @MagazynId INT; SET @MagazynId = ?;

DECLARE @RokObrotowyId INT; SET @RokObrotowyId = ?;

DECLARE @UzytkownikId INT; SET @UzytkownikId = ?;

SELECT workstation, username FROM tav_blokada WHERE obid=1 AND obextra=1 AND obtype=1

DELETE FROM tav_blokada WHERE obid = 1 AND obextra = 1 AND obtype = 1

UPDATE pd_Uzytkownik SET uz_RodzajInfoOWierszachListy = 1 WHERE uz_Id = 1

SELECT * FROM tav_Szpieg WHERE 1 = 0

SELECT * FROM tav_SzpiegParametrTyp

SELECT uim_SchematKolorow FROM ui_Modul WHERE uim_Id=1

select ? = uim_Program from ui_Modul where uim_Id = 1

SELECT uim_Tytul, uim_Podtytul, uim_SchematKolorow FROM ui_Modul WHERE uim_Id=1

SELECT uim_IdWzorca, uif_Pozycja, uif_PozycjaOjca, uif_Styl, uif_Napis, uio_StrId, uif_TypOperacji, uif_IdOperacji, uif_Rozwijaj, uif_OdRazuMenu, uif_Parametr, uik_URL
 FROM ui_Funkcja  INNER JOIN ui_Modul ON uif_IdModulu = uim_Id LEFT OUTER JOIN ui_Ikona
 ON uik_TypPolecenia=uif_TypOperacji AND uik_IdPolecenia=uif_IdOperacji AND uim_IdWzorca=uik_IdSerwisu
 LEFT JOIN ui_Operacja ON uif_IdOperacji = uio_Id AND (uif_TypOperacji IN (1,1))
 WHERE uif_Worek=1 AND uif_IdModulu=1
 ORDER BY uif_Pozycja

SELECT uif_Podwidok, uif_Pozycja, uif_PozycjaOjca, uif_Styl, uif_Napis, uif_TypOperacji, uif_IdOperacji, uio_StrId, uif_Domyslna, uif_Parametr FROM ui_Funkcja LEFT OUTER JOIN ui_Operacja ON uio_Id=uif_IdOperacji AND (uif_TypOperacji IN (1,1)) WHERE uif_Worek=2 AND uif_IdModulu=1 ORDER BY uif_Pozycja

SELECT uis_IdOperacji, uis_TypOperacji, uis_Klawisz, uis_Alt, uis_Ctrl, uis_Shift, uio_StrId FROM ui_SkrotModul LEFT JOIN ui_Operacja ON uis_IdOperacji=uio_Id AND (uis_TypOperacji IN (1,1)) WHERE uis_IdModulu=1

SELECT * FROM ui_Filtr WHERE uil_IdModulu=1

SELECT uim_FiltrWymagany FROM ui_Modul WHERE uim_Id=1

SELECT uiu_FilterId FROM ui_FiltrModul WHERE uiu_UserId=1 AND uiu_ServiceId=1

SELECT uiu_Id FROM ui_FiltrModul WHERE uiu_UserId=1 AND uiu_ServiceId=1

INSERT INTO ui_FiltrModul (uiu_UserId, uiu_ServiceId, uiu_FilterId) VALUES (1, 1, 1)

UPDATE ui_FiltrModul SET uiu_FilterId=1 WHERE uiu_Id=1

SELECT uimp_IdObiektu, uimp_Typ, uimp_Styl, uimp_Napis FROM ui_ModulPowiazany WHERE uimp_IdModulu=1 ORDER BY uimp_Pozycja

SELECT flg_Id, flg_Numer, flg_Text FROM fl__Flagi WHERE flg_IdGrupy = ?

INSERT INTO fl_Wartosc (flw_IdGrupyFlag, flw_TypObiektu, flw_IdObiektu, flw_IdFlagi, flw_Komentarz, flw_IdUzytkownika, flw_CzasOstatniejZmiany)   SELECT TOP 1 flg_IdGrupy, ?, ?, flg_Id, SUBSTRING((CASE WHEN flg_Domyslna = 1 THEN flg_DomyslnyKomentarz ELSE '' END) + ?, 1, 1000), ?, GETDATE() FROM fl__Flagi     WHERE (flg_Domyslna = 1 OR flg_Id = ?) AND flg_IdGrupy = ?     ORDER BY flg_Id DESC

SELECT x_Kolumna FROM x_Tabela WHERE x_Kolumna = 1

SELECT ?=qxo_Nazwa FROM qx__Obiekt WHERE qxo_Id=1

select ? = cast(serverproperty('ServerName') as varchar(128)),? = cast(serverproperty('Edition') as varchar(128)),? = cast(serverproperty('ProductVersion') as varchar(128)),? = cast(serverproperty('ProductLevel') as varchar(128))

SELECT kb_Id								AS id
FROM pd_KonwersjaOdlaczanie WHERE kb_Aktywne=1

SELECT ?=CONVERT(INT, LEFT(CONVERT(VARCHAR, SERVERPROPERTY('ProductVersion')), CHARINDEX('.', CONVERT(VARCHAR, SERVERPROPERTY('ProductVersion')))-1))

SELECT ?=(HAS_PERMS_BY_NAME(NULL, NULL, 'VIEW SERVER STATE'))

use master

select permissions() & 0x1

SELECT ?= CASE WHEN serverproperty('EngineEdition') IN (1,4) THEN	CASE		WHEN CAST(SERVERPROPERTY('ProductVersion') AS varchar(128)) LIKE '8.%' THEN 2048		WHEN CAST(SERVERPROPERTY('ProductVersion') AS varchar(128)) LIKE '9.%' THEN 4096		WHEN CAST(SERVERPROPERTY('ProductVersion') AS varchar(128)) LIKE '10.0%' THEN 4096		ELSE 10240	END ELSE 0 END

SELECT CAST(ROUND(size/128.0, 0) AS int) AS fileSize,CAST(ROUND(CASE status&0x100000 WHEN 0 THEN growth/128.0 ELSE size*growth/12800.0 END, 0) AS int) AS growthSize FROM sysfiles WHERE FILEPROPERTY(name,'IsPrimaryFile')=1

select x_Kolumna, uz_Haslo, uz_Id from pd_Uzytkownik
where uz_Status = 1 order by Nazwa

select upr_Id, upr_Nazwa
from pd_Uprawnienie
where upr_Id not in (select uzup_UprawId from pd_uzytkupraw
where uzup_UzytkId=1 and uzup_UprawId=upr_Id)

select ?=uz_Haslo from pd_Uzytkownik where uz_Id = 1

SELECT se_Wizard FROM se_Parametr

SELECT CASE pd_TypKsiegowosci WHEN 0 THEN 1 ELSE 0 END AS p FROM pd__Podmiot

SELECT CASE pd_TypKadr WHEN 1 THEN 0 ELSE 1 END AS p FROM pd__Podmiot

SELECT CASE pd_TypKadr WHEN 2 THEN 0 ELSE 1 END AS p FROM pd__Podmiot

INSERT INTO sl__SlownikProfil (pf_IdObiektu, pf_IdUzytkownika)
SELECT ?,uz_Id FROM pd_Uzytkownik
;

INSERT INTO zst_EwidProfil (pf_IdObiektu, pf_IdUzytkownika)
SELECT ?,uz_Id FROM pd_Uzytkownik
;

SELECT * FROM net_Info WHERE nei_Id=1

select serverproperty('Collation') as Collation,serverproperty('Edition') as Edition,serverproperty('Engine Edition') as 'Engine Edition',serverproperty('InstanceName') as InstanceName,serverproperty('IsIntegratedSecurityOnly') as IsIntegratedSecurityOnly,serverproperty('MachineName') as MachineName,serverproperty('ProductVersion') as ProductVersion,serverproperty('ProductLevel') as ProductLevel,serverproperty('ServerName') as ServerName

select suser_sname() as [użytkownik]

use [master]

use MASTER

SELECT name FROM master.dbo.sysdatabases

SELECT CONVERT(sysname, value) FROM ::fn_listextendedproperty( default, default, default, default, default, default, default ) WHERE name = 'wer'

select ? = cast(serverproperty('ServerName') as varchar(128)), ? = cast(serverproperty('Edition') as varchar(128)), ? = cast(serverproperty('ProductVersion') as varchar(128)), ? = cast(serverproperty('ProductLevel') as varchar(128))

SELECT kb_Id AS id FROM pd_KonwersjaOdlaczanie WHERE kb_Aktywne = 1

SELECT x_Kolumna,uz_Id,uz_Identyfikator,uz_Login,uz_Haslo,uz_Program,uz_PracaZdalna, uz_Imie, uz_Nazwisko FROM pd_Uzytkownik WHERE uz_Status=1 ORDER BY Nazwa

SELECT ? = COUNT(*) FROM pd_ProduktProfil WHERE pf_IdUzytkownika = 1 AND pf_IdObiektu = 1

select uz_IdMagazynu from pd_Uzytkownik where uz_id = 1

declare @mag_id int
select @mag_id = uzm_IdMagazynu from pd_UzytkMagazyn join vwp_sl_magazyn
on uzm_IdMagazynu = mag_Id where uzm_IdUzytkownika = 1 and mag_Status != 0
if (@mag_id is null)
begin
	select @mag_id=mag_id from vwp_sl_magazyn where mag_glowny = 1 and mag_status != 0
	if (@mag_id is null)
		select top 1 @mag_id = mag_id from vwp_sl_magazyn where mag_status != 0
end
select @mag_id as mag_id

SELECT upr_Id, upr_Nazwa FROM pd_Uprawnienie WHERE upr_Id NOT IN (SELECT uzup_UprawId FROM pd_UzytkUpraw WHERE uzup_UzytkId=1 AND uzup_UprawId=upr_Id)

SELECT upr_Id, upr_Nazwa FROM pd_Uprawnienie WHERE upr_Id IN (SELECT ID FROM vw_UprawnieniaMagazynowe) AND upr_Magazynowe = 1

SELECT uzupm_MagId, uzupm_UprawId FROM pd_UzytkUprawMag WHERE uzupm_UzytkId = 1

select uz_Haslo from pd_Uzytkownik where uz_Id = 1

update pd_Uzytkownik set uz_Haslo = 'x' where uz_Id = 1

SELECT ISNULL(MAX(1), 0) FROM x_Tabela

UPDATE tav_Ident SET ido_Wartosc = 1 WHERE ido_Nazwa = 'x'

SELECT * FROM pd_Blokada

SELECT * FROM pd_BlokadaObiekt

SELECT dd_Id, dd_DokTyp, dd_DokPodtyp FROM dok_DokumentDefiniowalny

IF EXISTS( SELECT 1 FROM wy_Wzorzec WHERE wzw_Id = 1 ) 				 INSERT INTO wy_WzorzecProfil SELECT 1, uz_Id FROM pd_Uzytkownik 				 WHERE uz_Id NOT IN (SELECT pf_IdUzytkownika FROM wy_WzorzecProfil WHERE pf_IdObiektu=1)

SELECT * FROM ui_Operacja

SELECT * FROM ui_OperacjaModul

SELECT * FROM dok_DokumentDefiniowalnyOperacja

select cast(serverproperty('ProductVersion') as varchar(128))

USE [x]
UPDATE pd_KonwersjaOdlaczanie SET kb_Aktywne=0 WHERE kb_Aktywne=1

SELECT ISNULL(MAX(uim_Id), 0) AS maxId FROM ui_Modul WHERE uim_id > 1000 AND uim_Id < 1000000 AND uim_IdWzorca IN ( SELECT uim_id FROM ui_Modul WHERE uim_IdWzorca IS NULL )

DELETE FROM pk_Wzorzec

SELECT count(gm_Id) as Ilosc FROM sl_Gmina

UPDATE nz_FinanseSplata SET nzs_IdKategorii = nzf_IdKategorii FROM nz_FinanseSplata LEFT JOIN nz__Finanse ON nzf_Id = nzs_IdSplaty

DELETE FROM pd_UzytkUpraw WHERE uzup_UprawId IN (2122, 2123, 2124, 2125, 2132, 2133, 2134, 2135)

SELECT * FROM pd_RozszerzeniaUzytkownika

SELECT kb_Id AS id, DATEDIFF(second,DATEADD(minute, kb_ZaIleAkcja, kb_GodzinaDodania),GETDATE()) AS za_ile, kb_ZaIleAkcja, kb_KonwersjaRozp, kb_OsobaKonwertujaca								AS osoba, kb_DodatkoweInfo									AS info
FROM pd_KonwersjaOdlaczanie WHERE kb_Aktywne=1

use [x]

SELECT max(1)+1 FROM x_Tabela

IF NOT EXISTS( SELECT * FROM nz_OdsetkiKarne WHERE os_DataOd = 'x' AND os_Stopa = 1 ) BEGIN DECLARE @Ident AS INT SELECT @Ident = IsNull(MAX(os_Id),0)+1 FROM nz_OdsetkiKarne UPDATE tav_ident SET  ido_wartosc = @Ident WHERE ido_nazwa = 'nz_OdsetkiKarne' EXEC spIdentyfikator 'nz_OdsetkiKarne', 1, @Ident OUTPUT INSERT INTO nz_OdsetkiKarne (os_Id, os_DataOd, os_Stopa) VALUES( @Ident, 'x', 1 ) END

ALTER DATABASE [x] SET AUTO_CLOSE OFF

backup log [x] with no_log

update gr__KonfiguracjaEx set cge_LastUpdateVersion = cge_Version

INSERT INTO qm2_KontrolaRozszerzen (qm2kr_IdUzytkownika, qm2kr_IdRozszerzenia) (SELECT uz_Id, qm2ks_Id FROM qm2_KomponentQuelmowy, pd_Uzytkownik)

insert into wy_WzDomyslny values (152,367,'',184)

insert into wy_WzDomyslny values (153,372,'',185)

UPDATE wy_Wzorzec SET wzw_Widoczny = 1, wzw_Typ = 185 WHERE wzw_Id IN (372,373)

insert into wy_WzDomyslny values (162,395,'',186)

if not exists (select * from wy_WzDomyslny where wzd_Id = 153) insert into wy_WzDomyslny values (153,372,'',185)

UPDATE sl__Slownik SET sl_Nazwa='Badania profilaktyczne' WHERE sl_Nazwa='Badania okresowe'

UPDATE sl__Slownik SET sl_Nazwa='Szkolenia BHP', sl_Opis='Słownik służy do ewidencjonowania zapisów o odbytych szkoleniach BHP. Dane te są wykorzystywane w wydrukach kadrowych.' WHERE sl_Nazwa='Kursy BHP'

UPDATE zst__Ewid SET zst_Nazwa='Ewidencja osobowa - badania profilaktyczne' WHERE zst_Nazwa='Ewidencja osobowa - badania okresowe'

UPDATE zst__Ewid SET zst_Nazwa='Ewidencja osobowa - szkolenia BHP' WHERE zst_Nazwa='Ewidencja osobowa - kursy BHP'

UPDATE plb_Wyplata SET wyp_PodstUbEmReOdl = wyp_PodstUbEmerRent

UPDATE plb_Wyplata SET wyp_PodstUbChWyOdl = wyp_PodstUbChorWyp

UPDATE plb_Wyplata SET wyp_PodstUbZdrOdl = wyp_PodstUbZdr

UPDATE plb_Wyplata SET wyp_ZUSPracOdl = wyp_ZUSPrac

IF EXISTS(SELECT * FROM dok_Parametr WHERE dkp_Typ = 2 AND dkp_Podtyp = 0) UPDATE dok_Parametr SET dkp_KatIdFSu = dkp_KatId WHERE dkp_Typ = 2 AND dkp_Podtyp = 0

insert into wy_WzDomyslny values (163,403,'',187)

UPDATE plb_Skladnik SET sp_Nazwa = 'Wyrównanie zasiłku macierzyńskiego 315', sp_Opis = 'Wyrównanie zasiłku macierzyńskiego 315' WHERE sp_Id = 50

UPDATE se_Parametr SET se_FakturyMieszane = '0'

UPDATE dok_Parametr SET dkp_BlokujPoprawPaGdyFSd = '0', dkp_BlokujUsunPaGdyFSd = '0', dkp_BlokujDodajZwGdyFSd = '0', dkp_BlokujEdycjaFSd = '0', dkp_DoFSdWlaczZwrDet = '0',dkp_BlokujPoprawZwGdyFSd = '0', dkp_BlokujUsunZwGdyFSd = '0'

DELETE FROM pd_UzytkUpraw WHERE uzup_UprawId IN (1370,1371,1372,1373) AND uzup_UzytkId NOT IN (SELECT uzup_UzytkId FROM pd_UzytkUpraw WHERE uzup_UprawId=1307)

delete from pd_UzytkUpraw where uzup_UprawId = 1 and uzup_UzytkId not in ( select uzup_UzytkId from pd_UzytkUpraw where uzup_UprawId = 1)

BEGIN DECLARE @Nazwa AS VARCHAR(255); SET @Nazwa = 'Pośredniczący podmiot węglowy -  podst. prawna art. 31a ust. 1 pkt. 1 ustawy o podatku akcyzowym'; DECLARE @ID AS int; SET @ID = 17; IF NOT EXISTS(SELECT * FROM sl_ZwolnienieZAkcyzy WHERE akc_Nazwa = @Nazwa) INSERT INTO sl_ZwolnienieZAkcyzy(akc_Id, akc_Nazwa) VALUES (@ID,@Nazwa); END

DELETE sl__SlownikProfil  WHERE 1063<=pf_IdObiektu AND pf_IdObiektu<1072 AND pf_IdObiektu <> 1064 AND pf_IdObiektu <> 1067

INSERT INTO sl__SlownikProfil SELECT sl_Id, uz_Id FROM pd_Uzytkownik CROSS JOIN  sl__Slownik WHERE 1063<=sl_Id AND sl_Id<1072 AND sl_Id <> 1064 AND sl_Id <> 1067

DELETE zst_EwidProfil  WHERE 254<=pf_IdObiektu AND pf_IdObiektu<=262 AND pf_IdObiektu <> 261

INSERT INTO zst_EwidProfil SELECT zst_Id, uz_Id FROM pd_Uzytkownik CROSS JOIN zst__Ewid WHERE zst_IdKategorii=12

create database [x]
COLLATE Polish_CI_AS

SET LOCK_TIMEOUT -1

EXEC sp_addextendedproperty N'x', N'x', NULL, NULL, NULL, NULL, NULL, NULL

UPDATE adr__Ewid
SET adr_Nazwa = ?
WHERE adr_IdObiektu=?
AND adr_TypAdresu=?

drop database [x]

exec msdb..sp_enum_dtspackages

if exists(select * from ::fn_listextendedproperty ('x',NULL,NULL,NULL,NULL,NULL,NULL) )
exec sp_updateextendedproperty 'x', 'x', NULL,NULL,NULL,NULL,NULL,NULL
else
exec sp_addextendedproperty 'x', 'x', NULL,NULL,NULL,NULL,NULL,NULL

exec sp_addlogin 'x', 'x', default, 'polish'

exec sp_revokedbaccess 'x'

exec sp_grantdbaccess 'x'

exec sp_addrolemember 'db_datareader', 'x'

dbcc shrinkdatabase ([x])

exec sp_detach_db [x]

exec master.dbo.xp_fileexist N'x'

exec sp_attach_db [x], 'x', 'x'

select * from ::fn_listextendedproperty ('x',NULL,NULL,NULL,NULL,NULL,NULL)

use [x]
if exists(select * from ::fn_listextendedproperty ('x',NULL,NULL,NULL,NULL,NULL,NULL) )
exec sp_updateextendedproperty 'x', 'x', NULL,NULL,NULL,NULL,NULL,NULL
else
exec sp_addextendedproperty 'x', 'x', NULL,NULL,NULL,NULL,NULL,NULL
update adr__Ewid set adr_Nazwa = 'x'
where adr_IdObiektu=1 AND adr_TypAdresu=1

exec master.dbo.xp_instance_regread N'HKEY_LOCAL_MACHINE',
N'SOFTWARE\Microsoft\MSSQLServer\Setup', N'SQLDataRoot'

EXEC sp_renamedb 'x', 'x'

update adr__Ewid set adr_Nazwa = 'x' where adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT count(*) FROM pd_KonwersjaOdlaczanie WHERE kb_Aktywne=1

select status from master..sysdatabases where name = 'x'

select crdate from master..sysdatabases where name = 'x'

select pdp_ArchDataOst from [x].dbo.pd_Parametr

select filename from [x]..sysfiles where fileid = 1

SELECT value FROM ::fn_listextendedproperty ('x',NULL,NULL,NULL,NULL,NULL,NULL)

SET LOCK_TIMEOUT 0

select spid from sysprocesses where db_name(dbid)='x'

SELECT DATEDIFF(day, pdp_ArchDataOst, GETDATE()) AS d FROM pd_Parametr

exec sp_updateextendedproperty 'nazwa', 'x (kopia z wersji x)', NULL,NULL,NULL,NULL,NULL,NULL

if exists (select * from dbo.sysobjects where id = object_id(N'x') and OBJECTPROPERTY(id, N'IsProcedure') = 1) DROP PROCEDURE x_Tabela

if exists (select * from dbo.sysobjects where id = object_id(N'x') and OBJECTPROPERTY(id, N'IsView') = 1) DROP VIEW x_Tabela

if exists (select * from dbo.sysobjects where id = object_id(N'x') and xtype in (N'FN', N'IF', N'TF')) DROP FUNCTION x_Tabela

if exists (select * from dbo.sysobjects where id = object_id(N'x') and OBJECTPROPERTY(id, N'IsTrigger') = 1) DROP TRIGGER x_Tabela

select * from _tmp_x

set identity_insert x_Tabela on
insert into x_Tabela (x_Kolumna)
select x_Kolumna from _tmp_x
set identity_insert x_Tabela off
drop table _tmp_x

select 'drop table '+name as stmt from [x]..sysobjects
where xtype = 'U' and name like '_tmp_%'

SELECT MAX(1) FROM x_Tabela

UPDATE tav_Ident SET ido_Wartosc=1 WHERE ido_Nazwa='x' AND ido_Wartosc<1 AND 1>=ido_minIdValue

SELECT vat_Id FROM sl_StawkaVAT;

SELECT a.id AS [Ident], a.name AS nazwa, CASE WHEN OBJECTPROPERTY(a.id, N'IsProcedure')=1 THEN 1 WHEN a.xtype='IF' OR a.xtype='FN' OR a.xtype='TF' THEN 2  WHEN OBJECTPROPERTY(a.id, N'IsView')=1 THEN 3  WHEN OBJECTPROPERTY(a.id, N'IsTrigger')=1 THEN 4  ELSE 0 END AS rodzaj, CASE WHEN b.encrypted=1 THEN NULL ELSE CONVERT(varchar(4000),b.[text]) END AS Def, b.colid  FROM sysobjects  AS a INNER JOIN syscomments AS b ON a.id=b.id  WHERE OBJECTPROPERTY(a.id, N'IsMSShipped')=0 AND ( OBJECTPROPERTY(a.id, N'IsProcedure')=1 OR OBJECTPROPERTY(a.id, N'IsTrigger')=1  OR OBJECTPROPERTY(a.id, N'IsView')=1 OR a.xtype='IF' OR a.xtype='FN' OR a.xtype='TF' )  ORDER BY rodzaj DESC, a.name ASC, b.colid ASC

SELECT a.object_id AS [Ident], s.name +'.'+ a.name AS nazwa, CASE WHEN OBJECTPROPERTY(a.object_id, N'IsProcedure')=1 THEN 1 WHEN a.type='IF' OR a.type='FN' OR a.type='TF' THEN 2 WHEN OBJECTPROPERTY(a.object_id, N'IsView')=1 THEN 3 WHEN OBJECTPROPERTY(a.object_id, N'IsTrigger')=1 THEN 4 ELSE 0 END AS rodzaj, CASE WHEN b.encrypted=1 THEN NULL ELSE CONVERT(varchar(4000),b.[text]) END AS Def, b.colid FROM (sys.objects  AS a INNER JOIN syscomments AS b ON a.object_id=b.id) inner join sys.schemas s on a.schema_id = s.schema_id WHERE OBJECTPROPERTY(a.object_id, N'IsMSShipped')=0 AND ( OBJECTPROPERTY(a.object_id, N'IsProcedure')=1 OR OBJECTPROPERTY(a.object_id, N'IsTrigger')=1 OR OBJECTPROPERTY(a.object_id, N'IsView')=1 OR a.type='IF' OR a.type='FN' OR a.type='TF' ) ORDER BY rodzaj DESC, a.name ASC, b.colid ASC

SELECT distinct [id] AS Ident, depid FROM sysdepends

SELECT   kcu_fk.ordinal_position columnidx,   rc.constraint_name fkname,   kcu_fk.table_schema fktableschema,   kcu_fk.table_name fktablename,   kcu_fk.column_name fkcolumnname,   kcu_pk.table_schema pktableschema,   kcu_pk.table_name pktablename,   kcu_pk.column_name pkcolumnname,   rc.update_rule, rc.delete_rule FROM information_schema.referential_constraints rc   INNER JOIN information_schema.key_column_usage kcu_fk     ON (rc.constraint_name = kcu_fk.constraint_name AND         rc.constraint_schema = kcu_fk.constraint_schema)   INNER JOIN information_schema.key_column_usage kcu_pk     ON (rc.unique_constraint_name = kcu_pk.constraint_name AND         rc.unique_constraint_schema = kcu_pk.constraint_schema AND         kcu_pk.ordinal_position = kcu_fk.ordinal_position) ORDER BY fkname, columnidx

SELECT value FROM ::fn_listextendedproperty ('TavUpdateAction', 'USER', ?, 'TABLE', ?, 'CONSTRAINT', ?)

SELECT value FROM ::fn_listextendedproperty ('TavUpdateAction', 'SCHEMA', ?, 'TABLE', ?, 'CONSTRAINT', ?)

ALTER TABLE [x].[x] DROP CONSTRAINT [x]

ALTER TABLE [x].[x]
	ADD CONSTRAINT [x]
		FOREIGN KEY (x_Kolumna)
		REFERENCES [x].[x] (x_Kolumna)
		ON UPDATE NO ACTION
		ON DELETE NO ACTION
EXEC sp_addextendedproperty 'TavUpdateAction', 'DropAndRecreate', 'SCHEMA', 'x', 'TABLE', 'x', 'CONSTRAINT', 'x'

SELECT * FROM wy_Wzorzec

SELECT * FROM wy_Plik WHERE wpl_id IN(1)

IF EXISTS (SELECT * FROM dbo.sysobjects WHERE id = object_id(N'[dbo].[__pdPH__]') AND OBJECTPROPERTY(id, N'IsUserTable') = 1)
BEGIN
DROP TABLE __pdPH__
END

SELECT * INTO __pdPH__ FROM pd_ParametrHist

SELECT * FROM pd_ParametrHist

INSERT INTO pd_ParametrHist SELECT par_Nazwa, par_WazneOd, par_WazneDo, par_WartoscCy, par_WartoscBool, par_WartoscDate, par_WartoscLong, par_WartoscString FROM __pdPH__ WHERE par_Nazwa NOT IN (SELECT par_Nazwa FROM pd_ParametrHist)

DROP TABLE __pdPH__

SELECT * FROM dekl_Wersja

UPDATE Tav_Ident SET ido_Wartosc=(SELECT isnull(MAX(dw_Id), 0)+1 FROM dekl_Wersja) WHERE ido_Nazwa='dekl_Wersja'

SELECT * FROM wy_WzDomyslny

SELECT ?=wzd_Id FROM wy_WzDomyslny WHERE wzd_Typ=1 AND wzd_NazwaKomputera=''

SELECT wpl_Id, wpl_SkrotMD5 FROM wy_Plik

DELETE FROM wy_Grupa

SELECT * FROM wy_Grupa

SELECT * FROM wy_Typ

SELECT * FROM wy_KodSterujacy

SELECT * FROM zst__Ewid WHERE zst_Id<1000

INSERT INTO zst__ewid (zst_Id,zst_Nazwa,zst_Opis,zst_Typ,zst_ProgFlagi,zst_User,zst_Tresc,zst_Dll,zst_ProgId,zst_IdKategorii,zst_DataUzycia,zst_Ikona) SELECT zst_Id+1000,zst_Nazwa,zst_Opis,zst_Typ,zst_ProgFlagi,zst_User,zst_Tresc,zst_Dll,zst_ProgId,zst_IdKategorii,zst_DataUzycia,zst_Ikona FROM zst__ewid WHERE zst_Id=1; UPDATE zst_WlasneXML SET zstx_ZestId=1 WHERE zstx_ZestId=1; DELETE FROM zst__ewid WHERE zst_Id=1

SELECT * FROM zst__Ewid

UPDATE Tav_Ident SET ido_Wartosc=(SELECT CASE WHEN IsNull(MAX(zst_Id), 0)+1>1000 THEN IsNull(MAX(zst_Id), 0)+1 ELSE 1001 END FROM zst__Ewid) WHERE ido_Nazwa='zst__Ewid'

SELECT * FROM qx_TransRodzaj

SELECT * FROM qx__Obiekt

SELECT * FROM qx_Definicja WHERE qxd_Id < 1000

SELECT * FROM qx_Transformacja WHERE qxt_Id<=1000

SELECT * FROM qx_Definicja

SELECT * FROM qx_Transformacja

UPDATE Tav_Ident SET ido_Wartosc=(SELECT CASE WHEN IsNull(MAX(qxd_Id), 0)+1>1000 THEN IsNull(MAX(qxd_Id), 0)+1 ELSE 1001 END FROM qx_Definicja) WHERE ido_Nazwa='qx_Definicja'

UPDATE Tav_Ident SET ido_Wartosc=(SELECT CASE WHEN IsNull(MAX(qxt_Id), 0)+1>1000 THEN IsNull(MAX(qxt_Id), 0)+1 ELSE 1001 END FROM qx_Transformacja) WHERE ido_Nazwa='qx_Transformacja'

SELECT * FROM pd_Uprawnienie

SELECT uz_Id FROM pd_Uzytkownik

SELECT * FROM pd_UzytkUpraw

SELECT MAX(uzup_id) FROM pd_UzytkUpraw

SELECT ido_wartosc FROM tav_Ident WHERE ido_Nazwa='pd_UzytkUpraw'

SELECT upr_Id FROM pd_Uprawnienie, dok_DokumentDefiniowalny WHERE upr_Id = dd_UpidAdd OR upr_Id = dd_UpidEdit OR upr_Id = dd_UpidDelete OR upr_Id = dd_UpidPrint

UPDATE pd_Uprawnienie SET upr_Magazynowe = 1 WHERE upr_Id IN (1)

SELECT * FROM tav_Ident

update tav_Ident set ido_minIdValue = 0 where ido_minIdValue is null

update tav_Ident set ido_wartosc = ido_minIdValue+1 where ido_wartosc<=ido_minIdValue

SELECT * FROM dks_HomeBanking

if exists(select * from ::fn_listextendedproperty ('x',NULL,NULL,NULL,NULL,NULL,NULL) )
select 1 else select 0

UPDATE pk_Kartoteka SET kw_Nazwa = 'Zlecenia (kartoteka zwykła)' WHERE kw_Id = 101

SELECT dok_Id, dok_Typ, dok_DoDokId, dok_DoDokNrPelny, dok_DoDokDataWyst, dok_Status, dok_StatusEx, dok_DataWyst, dok_TerminRealizacji FROM dok__Dokument WHERE dok_Typ IN (15, 16)

SELECT TOP 1 dok_Id, dok_Typ, dok_Podtyp, dok_StatusEx, dok_DataWyst FROM dok__Dokument WHERE dok_DoDokId=1 ORDER BY dok_Id DESC

SELECT TOP 1 dok_Id, dok_Typ, dok_Podtyp, dok_StatusEx, dok_DataWyst FROM dok__Dokument WHERE dok_Id=1 ORDER BY dok_Id DESC

SELECT * FROM x_Tabela

SELECT * FROM nr_Parametr

SELECT * FROM dok_Parametr

SELECT TOP 1 pd_TypKadr FROM pd__Podmiot WHERE pd_TypKadr=0 AND ( pd_MiesiacPierwszejWyplaty IS NOT NULL OR pd_rokBoVoskBrev IS NOT NULL )

UPDATE ecp_Absencja
SET ecpa_KodPrzerwy = '3xx'
WHERE ecpa_KodPrzerwy IN ('313', '331')

insert into wy_WydrukParam values (1, 0, NULL, NULL, 103, 0, NULL, NULL)

UPDATE wy_Wzorzec SET wzw_Zablokowany = 1 WHERE wzw_Id IN ( 561, 562, 565, 566, 567, 568, 569, 570, 583, 591, 593, 604, 607, 610, 615, 624, 627, 634, 638, 641, 571, 572, 573, 574, 575, 577, 578, 579, 580, 582);

UPDATE wy_Wzorzec SET wzw_Zablokowany = 1 WHERE wzw_Id IN (587,586,588,594,589,595,597,596,598,600,599,613,612,628,608,611,629,635,639,643,585)

SELECT ?=COUNT(*) FROM wy_PrzelewParam

SELECT tw_Id, tw_Symbol, tw_Charakter FROM tw__Towar

SELECT adr_Id,nt_Id,nt_IdObiektu,nt_Data,nt_Osoba,nt_Tytul,nt_TrescRTF,(SELECT TOP 1 adr_Id FROM adr__Ewid WHERE adr_TypAdresu=15 AND adr_Nazwa=nt_Osoba) AS idPersonel FROM not_Notatka INNER JOIN adr__Ewid ON adr_IdObiektu=nt_IdObiektu AND adr_TypAdresu=1 WHERE nt_TypObiektu=1

UPDATE dekl__Ewid SET de_idWzorca = 132 WHERE de_idWzorca = 80 AND de_IdDeklGlownej IN (SELECT de_Id FROM dekl__Ewid JOIN dekl_Wersja ON de_idWzorca = dw_Id WHERE dw_PrzeliczPolaDeklaracji = 0 OR dw_PrzeliczPolaDeklaracji = 1)

select ? = pd_TypKsiegowosci from pd__Podmiot

ALTER TABLE nz_FinanseSplata DISABLE TRIGGER AktualizacjaSplat_Update

ALTER TABLE nz_FinanseSplata ENABLE TRIGGER AktualizacjaSplat_Update

SELECT ido_wartosc FROM tav_ident WHERE ido_nazwa='hb_TransakcjaOczekujaca'

SELECT rb_Id, rb_Dik, rb_IdUslugi FROM rb__RachBankowy WHERE rb_Dik IS NOT NULL AND rb_Ebank=1 ORDER BY rb_Dik

SELECT hbu_Id, hbu_Bank,hbu_Nazwa, hbu_IdentyfikatorKlienta FROM hb_Usluga

SELECT hbp_Id, hbp_Przedrostek, hbp_IdUslugi FROM hb_PrzedrostekHist

SELECT hbi_Id, hbi_IdPrzedrostka, hbi_IdTransakcji FROM hb_Ident

UPDATE tav_ident SET ido_wartosc=1 WHERE ido_nazwa='hb_Usluga'

SELECT hbto_Id, hbto_IdWBanku, hbto_IdPrzedrostka, hbp_Id
FROM hb_TransakcjaOczekujaca
JOIN rb__RachBankowy ON hbto_IdRachunkuBankowego=rb_Id
JOIN hb_PrzedrostekHist ON hbp_IdUslugi=rb_IdUslugi;

UPDATE hb_TransakcjaOczekujaca SET hbto_IdPaczki = hbto_IdWBanku;

SELECT is_enabled FROM sys.fulltext_indexes WHERE fulltext_catalog_id = (SELECT fulltext_catalog_id FROM sys.fulltext_catalogs WHERE name = 'SlKodPocztowy')

ALTER TABLE sl_KodPocztowy DROP COLUMN kc_UX

DELETE FROM sl_KodPocztowy

ALTER TABLE sl_KodPocztowy ADD kc_UX VARCHAR(2) NULL

UPDATE sl_KodPocztowy SET kc_UX = 'U0' WHERE ISNULL(kc_U, '') = ''

SELECT kb_Id , DATEDIFF ( second, DATEADD(minute, kb_ZaIleAkcja, kb_GodzinaDodania), GETDATE() )
 FROM pd_KonwersjaOdlaczanie WHERE kb_Aktywne = 1;

UPDATE pd_KonwersjaOdlaczanie
	SET kb_KonwersjaRozp = 1
	WHERE kb_Id = 1

INSERT INTO pd_KonwersjaOdlaczanie (kb_Aktywne , kb_ZaIleAkcja , kb_KonwersjaRozp)
VALUES (1 , 0 , 1);

SELECT kb_Id FROM pd_KonwersjaOdlaczanie WHERE kb_Aktywne = 1;

SELECT crdate FROM sysobjects WHERE xtype = 'U' AND name = 'bib_Dokument'

INSERT INTO pd_KonwersjaInfo (ki_WersjaDo, ki_DataKonwersji, ki_WersjaProgramu) VALUES ('1.2000','x','x')

INSERT INTO pd_KonwersjaInfo (ki_WersjaDo, ki_DataKonwersji, ki_WersjaProgramu) VALUES ('x',GETDATE(),'x')

INSERT INTO pd_KonwersjaInfo (ki_WersjaDo, ki_DataKonwersji, ki_WersjaProgramu, ki_KonwersjaOdlaczanieId) VALUES ('x',GETDATE(),'x', 1)

UPDATE pd_KonwersjaOdlaczanie
	SET kb_Aktywne = 0
	WHERE kb_Id = 1;

SELECT * FROM gr__Konfiguracja

SELECT * FROM gr__KonfiguracjaEx

SELECT * FROM gr__Grid WHERE gr_Nazwa IS NOT NULL

SELECT cge_Service, cge_Sql, cge_BinListInfo, cge_BinColumns, cge_BinTables, cge_BinVisibility FROM gr__KonfiguracjaEx WHERE cge_User = 0 AND cge_Version = 0 AND cge_Service > 0 AND cge_Sql IS NOT NULL

SELECT * FROM gr__Grid

SELECT * FROM gr_GridWlasny

DELETE FROM gr__KonfiguracjaEx WHERE cge_User = 0 AND cge_Version = 0 AND cge_Service > 0 AND cge_Sql IS NOT NULL

UPDATE tav_ident SET ido_Wartosc = 1 WHERE ido_Nazwa='gr_GridWlasny'

SELECT ido_wartosc FROM tav_ident WHERE ido_Nazwa = 'gr__Grid'

UPDATE tav_ident SET ido_Wartosc = 1 WHERE ido_Nazwa='gr__Grid'

IF EXISTS (SELECT 1 FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_TYPE='BASE TABLE' AND TABLE_NAME='x')
   DELETE FROM x_Tabela

DELETE FROM ui_Funkcja WHERE uif_Id IN (SELECT uif_Id FROM ui_Funkcja LEFT JOIN ui_Modul ON uim_Id = uif_IdModulu WHERE uif_IdOperacji IN(1241,1242,1243,1244,1246,1247,1248,1249,1250,1251,1252) AND uim_IdWzorca IN (99, 107))

SELECT uim_Id FROM ui_Modul WHERE uim_IdWzorca IN (99, 107)

SELECT uif_Id FROM ui_Funkcja WHERE uif_Worek = 0 AND uif_IdModulu = 1 ORDER BY uif_Pozycja

UPDATE ui_Funkcja SET uif_Pozycja = 1 WHERE uif_Id = 1

CREATE TABLE tempUpdateMail(columnM int)

SELECT es_Id FROM em_Source

SELECT ?=count(columnM) FROM tempUpdateMail

DROP TABLE tempUpdateMail

select gl.de_id as gl_Id, zal.de_Id as zal_id from dekl__Ewid as zal join dekl__Ewid as gl on (gl.de_IdWzorca=65 or gl.de_IdWzorca=66 or gl.de_IdWzorca=57 or gl.de_IdWzorca=58) and gl.de_TypObiektu=zal.de_TypObiektu and gl.de_IdObiektu=zal.de_IdObiektu and gl.de_Okres=zal.de_Okres and zal.de_IdWzorca = 59 and zal.de_IdDeklGlownej is NULL order by zal_id

select * from dekl__Ewid where de_Id in (select zal.de_Id as zal_id from dekl__Ewid as zal join dekl__Ewid as gl on (gl.de_IdWzorca=65 or gl.de_IdWzorca=66 or gl.de_IdWzorca=57 or gl.de_IdWzorca=58) and gl.de_TypObiektu=zal.de_TypObiektu and gl.de_IdObiektu=zal.de_IdObiektu and gl.de_Okres=zal.de_Okres and zal.de_IdWzorca = 59 and zal.de_IdDeklGlownej is NULL ) order by de_id

SELECT * FROM dekl__Ewid WHERE de_IdWzorca = 59 AND de_IdDeklGlownej is NULL

SELECT TOP 1 pwr_Wartosc AS Wartosc FROM pd_WspolnikPodatek WHERE pwr_IdWspolnika=1 AND (pwr_RokOd<=1 OR pwr_RokOd Is Null) ORDER BY pwr_RokOd DESC

UPDATE dekl__Ewid SET de_CzyGlownyZal=1 WHERE NOT( de_IdDeklGlownej is NULL)

declare @id as integer select @id = ido_wartosc from tav_ident where ido_nazwa = 'ui_Podwidok' insert into ui_Podwidok select @id - 1 + ROW_NUMBER() over (order by uim_Id), 142, uim_Id, 'Grid.KomponentWlasny', '' from ui_Modul left join ui_Podwidok on uim_Id = uig_IdModulu where uim_IdWzorca = 84 and uig_Id is null order by uim_Id declare @newid as integer select top 1 @newid = uig_Id + 1 from ui_Podwidok order by uig_Id desc if @newid is not null begin update tav_ident set ido_wartosc = @newid where ido_nazwa = 'ui_Podwidok' end

DELETE FROM pd_UzytkUpraw WHERE uzup_UprawId >= 1 AND uzup_UprawId <= 1

DELETE FROM par_TypProfil WHERE ptp_IdObiektu IN (99,100)

IF NOT EXISTS( SELECT * FROM nz_OdsetkiKarne WHERE os_DataOd = '20081215' AND os_Stopa = 13 ) BEGIN DECLARE @Ident AS INT EXEC spIdentyfikator 'nz_OdsetkiKarne', 1, @Ident OUTPUT INSERT INTO nz_OdsetkiKarne (os_Id, os_DataOd, os_Stopa) VALUES( @Ident, '20081215', 13 ) END

DELETE FROM nz__Finanse WHERE nzf_Typ = 37

INSERT INTO fl_Wartosc (flw_IdGrupyFlag, flw_TypObiektu, flw_IdObiektu, flw_IdFlagi, flw_Komentarz, flw_IdUzytkownika, flw_CzasOstatniejZmiany) SELECT 2, 0, wyp_Id, 1, wyp_Opis, 1, GETDATE() FROM plb_Wyplata WHERE wyp_Flagi > 0

UPDATE plb_Wyplata SET wyp_Flagi = 0, wyp_Opis = ''

update tav_ident set ido_wartosc = (select max(flg_Id) + 1 from fl__flagi) where ido_nazwa = 'fl__Flagi'

UPDATE fl__Flagi SET flg_Domyslna = gp_WypGenerujZadanie, flg_DomyslnyKomentarz = gp_WypOpisZadania FROM plb_ParametrWyplaty INNER JOIN par__Ewid ON gp_ParamEwidId = pe_Id WHERE pe_IdTypu = 67 AND pe_Domyslne = 1 AND flg_Id = 1

IF OBJECT_ID('[dbo].[x]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[x]

SELECT TOP 1 mt_TriggersEnabled from qdx__Ardel

CREATE TRIGGER [dbo].[ArdelKontrahentSynchInsert] ON [dbo].[kh__Kontrahent] AFTER INSERT AS BEGIN SET NOCOUNT ON; INSERT INTO qdx_KontrahentSynch SELECT kh_Id, NULL, NULL, GETDATE(), 1 FROM INSERTed; INSERT INTO qdx_Newsletter SELECT kh_Id, NULL, 1, kh_EMail, 1 FROM INSERTed WHERE kh_ZgodaNewsletterLisoma = 1; END

INSERT INTO qdx_KontrahentSklepuSynch SELECT kh_Id, NULL, NULL, GETDATE(), 1 FROM INSERTed

DELETE FROM [dbo].[qdx_KontrahentSklepuSynch];

INSERT INTO [dbo].[qdx_KontrahentSklepuSynch](mt_SelvanId, mt_StateId)
	SELECT kh_Id, 1
	FROM kh__Kontrahent
	WHERE kh_KlientSklepuInternetowego = 1;

INSERT INTO [qdx_TowarSynch]SELECT tw_Id, NULL, NULL, GETDATE(), 1, NULL, NULL FROM INSERTed

DELETE FROM [dbo].[qdx_PromocjaSynch];

DELETE FROM [dbo].[qdx_PromocjaPoziomCenSynch];

DELETE FROM [dbo].[qdx_PromocjaTowarSynch];

INSERT INTO [dbo].[qdx_PromocjaSynch](mt_SelvanId, mt_StateId)
	SELECT	pc_Id, 1
	FROM	dok_Promocja
	WHERE	pc_MultiStore = 1 AND pc_Nieaktywna = 0;

INSERT INTO [dbo].[qdx_PromocjaPoziomCenSynch](mt_SelvanPromocjaId, mt_SelvanPoziomCenId, mt_StateId)
	SELECT	pc_Id, pc_CenyPoziom, 1
	FROM	dok_Promocja
	WHERE	pc_MultiStore = 1 AND pc_Nieaktywna = 0;

IF EXISTS (SELECT 1 FROM par__Ewid WHERE pe_Id = 1) INSERT INTO par_EwidProfil SELECT 1, uz_Id FROM pd_Uzytkownik WHERE uz_Id NOT IN (SELECT pep_IdUzytkownika FROM par_EwidProfil WHERE pep_IdObiektu = 1)

if not exists ( select wzd_Id from wy_WzDomyslny where wzd_Id = 189 ) begin insert into wy_WzDomyslny values (189,706,'',27) end

if not exists ( select wzd_Id from wy_WzDomyslny where wzd_Id = 191 ) begin insert into wy_WzDomyslny values (191,712,'',28) end

IF (NOT EXISTS( SELECT * FROM par__Ewid WHERE pe_Id > 112)) INSERT INTO par_EwidProfil SELECT pe_Id AS pep_IdObiektu, uz_Id AS pep_IdUzytkownika FROM pd_Uzytkownik AS U, par__Ewid AS E WHERE NOT EXISTS (SELECT * FROM par_EwidProfil AS EP WHERE EP.pep_IdObiektu = E.pe_Id AND EP.pep_IdUzytkownika = U.uz_Id )

UPDATE vat_ProporcjaBazowa SET vpb_OkresOd = DATEADD(yy, vpb_Rok - 1900, 0) WHERE vpb_OkresOd IS NULL

UPDATE vat_ProporcjaBazowa SET vpb_OkresDo = DATEADD(yy, vpb_Rok - 1900 + 1, -1) WHERE vpb_OkresDo IS NULL

INSERT INTO sf_PoleNiewidoczne(sfpn_IdRok, sfpn_IdPole)
SELECT robr_Id, sfsz_IdPole FROM sf_SprawozdanieZmiany, pd_RokObrotowy
WHERE (sfsz_WidoczneDo IS NOT NULL AND robr_DataDo > sfsz_WidoczneDo) OR (sfsz_WidoczneOd IS NOT NULL AND robr_DataDo < sfsz_WidoczneOd)

INSERT INTO sf_PoleNiewidoczne(sfpn_IdRok, sfpn_IdPole)
SELECT robr_Id, Zmiany.sfsz_IdPole
FROM pd_RokObrotowy, (SELECT * FROM sf_SprawozdanieZmiany WHERE sfsz_Id = 110 or sfsz_Id = 111) AS Zmiany
WHERE (Zmiany.sfsz_WidoczneDo IS NOT NULL AND robr_DataDo > Zmiany.sfsz_WidoczneDo) OR (Zmiany.sfsz_WidoczneOd IS NOT NULL AND robr_DataDo < Zmiany.sfsz_WidoczneOd)

INSERT INTO sf_PoleNiewidoczne(sfpn_IdRok, sfpn_IdPole)
SELECT robr_Id, 614
FROM pd_RokObrotowy
WHERE robr_DataDo >= '20160101' AND NOT EXISTS (SELECT * FROM sf_PoleNiewidoczne WHERE sfpn_IdRok = robr_Id AND sfpn_IdPole = 614)

SELECT de_Id FROM dekl__Ewid JOIN dekl_Wersja ON dw_Id = de_idWzorca WHERE dw_id = 166

INSERT INTO dekl_Pole(dp_Id,dp_IdDeklaracji,dp_NrPola,dp_Wartosc,dp_Zmienione) VALUES (1,1,95,'',0)

UPDATE P95 SET P95.dp_Wartosc = isNull(pa_KodPanstwaUE,'') FROM dekl_Pole as P95 JOIN dekl_Pole as Pan on P95.dp_IdDeklaracji = Pan.dp_IdDeklaracji JOIN dekl__Ewid ON de_Id = Pan.dp_IdDeklaracji JOIN dekl_Wersja ON dw_Id = de_idWzorca JOIN sl_Panstwo ON pa_Nazwa = Pan.dp_Wartosc WHERE dw_id = 166 AND Pan.dp_NrPola = 14 AND P95.dp_NrPola = 95

UPDATE pr_Pracownik SET pr_RokUkonczeniaSzkoly = NULL WHERE pr_RokUkonczeniaSzkoly<1753 OR pr_RokUkonczeniaSzkoly>9999

UPDATE pr_Pracownik SET pr_DataUkonczeniaSzkoly = CASE WHEN pr_RokUkonczeniaSzkoly IS NULL THEN NULL ELSE CAST(CAST(pr_RokUkonczeniaSzkoly AS VARCHAR(4))+'0831' AS DATETIME) END

UPDATE plb_RachunekDoUmowyCP SET ru_PodstUbWyp = (ru_KwotaRachunku+ru_Akord+ru_Prowizja) WHERE ru_ZUSWypFirma>0

SELECT TOP 1 1 FROM plb_SkladnikAbsencja WHERE spa_IdSkladnika = 1 ORDER BY spa_TypAbsencji

SELECT x_Kolumna FROM x_Tabela WHERE x_Kolumna >= 1 AND x_Kolumna <= 1 ORDER BY x_Kolumna

SELECT pwr_IdPwp, pwr_IdDokDef, pwr_Dostepne FROM pw_RelacjaDokDef

SELECT pwp_Id, pwp_TypObiektu FROM pw_Pole

update pd_Uprawnienie set upr_Nazwa = 'Promocje - Dodaj / Powiel' where upr_Id = 1

select dd_DokTyp, dd_DokPodtyp, dd_Id, prmp_ParamEwidId from dok_DokumentDefiniowalny left join prm_PromocjeParametrTyp on dd_DokTyp = prmpt_Typ and dd_DokPodtyp = prmpt_Podtyp and dd_Id = prmpt_DefiniowalnyId cross join prm_PromocjeParametr where prmpt_Id is null

select * from prm_PromocjeParametrTyp where 1 = 0

if not exists ( select tavspt_Id from tav_SzpiegParametrTyp where tavspt_Id = 109 ) begin insert into tav_SzpiegParametrTyp values(109, -164, 0, 0, 112, 4097) end

if not exists ( select tavspt_Id from tav_SzpiegParametrTyp where tavspt_Id = 110 ) begin insert into tav_SzpiegParametrTyp values(110, -165, 0, 0, 112, 4097) end

update pd_BlokadaObiekt set blo_Data = (select top 1 bl_BlokadaSelvan from pd_Blokada), blo_DataKorv = (select top 1 bl_BlokadaKorv from pd_Blokada)

SELECT * FROM se_Parametr

SELECT * FROM tr_Opis

UPDATE tr_Opis SET tro_Opis = 'x' WHERE tro_Id = 1

delete from pd_UzytkUpraw where uzup_UprawId in (32, 33, 34, 35)

select ? = max(uzup_Id) from pd_UzytkUpraw

select * from pd_UzytkUpraw

select * from pd_UzytkUpraw where uzup_UprawId = 7

select * from pd_UzytkUpraw where uzup_UprawId = 8

update tav_ident set ido_wartosc = (select max(uzup_Id) + 1 from pd_UzytkUpraw) where ido_nazwa = 'pd_UzytkUpraw'

insert into dok_DokumentDefiniowalnyOperacja (ddo_IdDD, ddo_IdUio, ddo_TypOperacji) select dd_Id, dd_IdOperacji, 1 from dok_DokumentDefiniowalny

select dd_Id, dd_Skrot, dd_DokTyp, dd_DokPodtyp from dok_DokumentDefiniowalny

update dok_DokumentDefiniowalny set dd_IdOperacji = NULL

DELETE FROM sl_Bank

DELETE FROM sl_Gmina

declare @res int
EXEC @res = sp_getapplock 'x', 'exclusive', 'session', 0
if( @res<0 ) RAISERROR( 'Could not lock db exclusively', 16, 1)

EXEC sp_releaseapplock 'x', 'session'

SELECT ?=kb_Id FROM pd_KonwersjaOdlaczanie WHERE kb_Aktywne=1

SELECT pdp_CzasBlok FROM pd_Parametr WITH (NOLOCK)

SELECT kb_Id FROM pd_KonwersjaOdlaczanie WHERE kb_Aktywne = 1 AND kb_KonwersjaRozp = 1;

SELECT ?=COUNT(*) FROM plb_Parametr

SELECT ?=COUNT(*) FROM pl_ListaPlac

SELECT ?=YEAR(MIN(lp_Miesiac)) FROM plb_ListaPlac

SELECT ?=DATEADD(m, DATEDIFF(m,0,MIN(lp_Miesiac)),0) FROM plb_ListaPlac

SELECT ?=YEAR(MIN(lp_Data)) FROM pl_ListaPlac

SELECT ?=DATEADD(m, DATEDIFF(m,0,MIN(lp_Data)),0) FROM pl_ListaPlac

INSERT INTO plb_Parametr (gp_Id, gp_RokStartu, gp_McPierwszejWyplaty, gp_DzienPrzekazaniaSkladek, gp_NaliczajNieobecnosciPlatne) VALUES (1, 1, 1, 110, 1)

UPDATE plb_Skladnik SET sp_NazwaNaWydruku = 'Rycz. samoch. służ.' WHERE sp_Id = 67

UPDATE plb_Skladnik SET sp_NazwaNaWydruku = 'Dni użytk. samoch. firm. M' WHERE sp_Id = 68

SELECT 1 FROM sl_BrevTrescDok WHERE td_Opis='x'

SELECT td_Id, td_Domyslna FROM sl_BrevTrescDok WHERE (td_TypDokumentu = 1) AND (td_Domyslna = 1) ORDER BY td_Id DESC

UPDATE sl_BrevTrescDok SET td_Opis = 'x bis' WHERE td_Id=1

SELECT uim_Id FROM ui_Modul WHERE uim_Id IN (43, 44, 45)

SELECT td_Id, td_Domyslna, td_Opis FROM sl_BrevTrescDok WHERE td_TypDokumentu = 2 ORDER BY td_Id DESC

UPDATE dok_Parametr SET dkp_PodpisujPDF = (SELECT TOP 1 se_PodpisPDF FROM se_Parametr ORDER BY se_PodpisPDF DESC)

UPDATE dok_Parametr SET dkp_PodpisBrakZgodyKh = (SELECT TOP 1 se_PodpisPDF FROM se_Parametr ORDER BY se_PodpisPDF DESC) WHERE dkp_Typ = 2

SELECT td_Id, td_Domyslna FROM sl_BrevTrescDok WHERE (td_TypDokumentu = 6) AND (td_Domyslna = 1) ORDER BY td_Id

UPDATE ui_Funkcja SET uif_IdOperacji=276 WHERE uif_TypOperacji=1 AND uif_IdOperacji=278

UPDATE ui_Funkcja SET uif_IdOperacji=284 WHERE uif_TypOperacji=1 AND uif_IdOperacji=285

DELETE FROM ui_OperacjaModul WHERE uiom_IdOperacji=278

DELETE FROM ui_OperacjaModul WHERE uiom_IdOperacji=285

DELETE FROM ui_Operacja WHERE uio_Id=278

DELETE FROM ui_Operacja WHERE uio_Id=285

select adr_Id,adr_IdGminy
from adr__ewid
where adr_IdGminy is not null and adr_IdGminy>0

select adrh_Id,adrh_IdGminy
from adr_historia
where adrh_IdGminy is not null and adrh_IdGminy>0

UPDATE adr__Ewid SET adr_IdGminy = 1 WHERE adr_Id = 1

UPDATE adr_Historia SET adrh_IdGminy = 1 WHERE adrh_Id = 1

delete from pk_Wzorzec
where kow_Nr=?
;

SELECT * FROM pk_Wzorzec;

IF EXISTS (SELECT 1 FROM ui_Modul WHERE uim_id = 1) INSERT INTO ui_ModulProfil SELECT 1, uz_Id FROM pd_Uzytkownik WHERE uz_Id NOT IN (SELECT uip_IdUzytkownika FROM ui_ModulProfil WHERE uip_IdModulu = 1)

DELETE FROM par_TypProfil WHERE ptp_IdObiektu IN (85,86)

SELECT pd_TypKsiegowosci FROM pd__Podmiot

SELECT pd_TypKadr FROM pd__Podmiot

DELETE gr__KonfiguracjaEx WHERE cge_Section = 'Pellar.KomponentyQuelmowe'

SELECT ?=count( * ) FROM dbo.sysobjects WHERE id = object_id(N'[dbo].[vwObPowiazane]')

UPDATE dkr__Dokument
SET  dkr_KwotaWalutaWn = dkr_KwotaWaluta
, dkr_KwotaWalutaMa = dkr_KwotaWaluta

UPDATE dkr__Dokument
SET dkr_KwotaWalutaWn = dkr_KwotaWaluta
, dkr_KwotaWalutaMa = dkr_KwotaWaluta
WHERE dkr_id not in
(
		SELECT DISTINCT dko_IdDokumentu
		FROM dkr_Pozycja JOIN pk_PlanKont ON dko_Konto = ko_Nr AND dko_IdRoku = ko_IdRokuObrotowego
		WHERE ko_Pozabilansowe = 1
)

UPDATE dkr__Dokument
SET dkr_KwotaWn = ?
, dkr_KwotaMa = ?
, dkr_KwotaWalutaWn = ?
, dkr_KwotaWalutaMa = ?
WHERE dkr_Id = ?
;

SELECT DISTINCT dkr_Id
FROM dkr_Pozycja JOIN pk_PlanKont ON dko_Konto = ko_Nr AND dko_IdRoku = ko_IdRokuObrotowego
JOIN dkr__Dokument ON dkr_Id = dko_IdDokumentu
WHERE ko_Pozabilansowe = 1 AND dkr_WalutaWyswietlana in (SELECT wl_Symbol FROM sl_Waluta)

SELECT
	SUM(IsNull(dko_KwotaWn,0)) AS PlnWn
,	SUM(IsNull(dko_KwotaMa,0)) AS PlnMa
,	SUM(IsNull(dko_KwotaWnWaluta,0)) AS WalutaWn
,	SUM(IsNull(dko_KwotaMaWaluta,0)) AS WalutaMa
FROM dkr_Pozycja
WHERE dko_IdDokumentu = 1

SELECT DISTINCT dkr_Id
FROM dkr_Pozycja JOIN pk_PlanKont ON dko_Konto = ko_Nr AND dko_IdRoku = ko_IdRokuObrotowego
JOIN dkr__Dokument ON dkr_Id = dko_IdDokumentu
WHERE ko_Pozabilansowe = 1 AND dkr_WalutaWyswietlana not in (SELECT wl_Symbol FROM sl_Waluta)

SELECT
	SUM(IsNull(dko_KwotaWn,0)) AS PlnWn
,	SUM(IsNull(dko_KwotaMa,0)) AS PlnMa
FROM dkr_Pozycja
WHERE dko_IdDokumentu = 1

SELECT uim_Id FROM ui_Modul WHERE	uim_IdWzorca = 1 OR uim_Id= 1

SELECT uik_Id FROM ui_Ikona WHERE uik_IdPolecenia=1 AND uik_TypPolecenia=2 AND uik_IdSerwisu is NULL

update pk_PlanKont
set ko_Powiazane = 0
where ko_Powiazane<>0
and ko_JestLisciem<>0
;

IF OBJECT_ID('[dbo].[ArdelModelTwSynchInsert]', 'TR') IS NOT NULL DROP TRIGGER [dbo].[ArdelModelTwSynchInsert]

INSERT INTO qdx_SlModelTwSynch(mt_SelvanId, mt_StateId) SELECT mdt_Id, 1 FROM sl_ModelTw WHERE mdt_Id NOT IN (SELECT mt_SelvanId FROM qdx_SlModelTwSynch)

INSERT INTO qdx_SlWlasciwoscTwSynch(mt_SelvanId, mt_StateId) SELECT wct_Id, 1 FROM sl_WlasciwCechTw WHERE wct_Id NOT IN (SELECT mt_SelvanId FROM qdx_SlWlasciwoscTwSynch)

INSERT INTO qdx_SlWlasciwoscCechaTwSynch(mt_SelvanId, mt_StateId) SELECT wch_Id, 1 FROM sl_WlasciwoscCecha WHERE wch_Id NOT IN (SELECT mt_SelvanId FROM qdx_SlWlasciwoscCechaTwSynch)

UPDATE qdx_SlCechaTwSynch SET mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT wch_IdCecha FROM sl_WlasciwoscCecha)

UPDATE qdx_CechaTwSynch SET mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT cht_Id FROM tw_CechaTw INNER JOIN sl_WlasciwoscCecha ON wch_IdCecha = cht_IdCecha)

UPDATE qdx_TowarSynch SET mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT mtw_IdTowar FROM sl_ModelTowar)

CREATE TRIGGER [dbo].[ArdelModelTwSynchInsert] ON [dbo].[sl_ModelTw] AFTER INSERT AS BEGIN SET NOCOUNT ON; INSERT INTO [qdx_SlModelTwSynch] SELECT mdt_Id, NULL, NULL, GETDATE(), 1 FROM INSERTED END

CREATE TRIGGER [dbo].[ArdelModelTwSynchUpdate] ON [dbo].[sl_ModelTw] AFTER UPDATE AS BEGIN SET NOCOUNT ON; UPDATE [qdx_SlModelTwSynch] SET mt_StateId = 2, mt_LastChangeDate = GETDATE() WHERE mt_SelvanId IN (SELECT mdt_Id FROM deleted) END

CREATE TRIGGER [dbo].[ArdelModelTwSynchDelete] ON [dbo].[sl_ModelTw] AFTER DELETE AS BEGIN SET NOCOUNT ON; UPDATE [qdx_SlModelTwSynch] SET mt_StateId = 3, mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT mdt_Id FROM deleted) END

CREATE TRIGGER [dbo].[ArdelWlasciwoscTwSynchInsert] ON [dbo].[sl_WlasciwCechTw] AFTER INSERT AS BEGIN SET NOCOUNT ON; INSERT INTO [qdx_SlWlasciwoscTwSynch] SELECT wct_Id, NULL, NULL, GETDATE(), 1 FROM INSERTED END

CREATE TRIGGER [dbo].[ArdelWlasciwoscTwSynchUpdate] ON [dbo].[sl_WlasciwCechTw] AFTER UPDATE AS BEGIN SET NOCOUNT ON; UPDATE [qdx_SlWlasciwoscTwSynch] SET mt_StateId = 2, mt_LastChangeDate = GETDATE() WHERE mt_SelvanId IN (SELECT wct_Id FROM deleted) END

CREATE TRIGGER [dbo].[ArdelWlasciwoscTwSynchDelete] ON [dbo].[sl_WlasciwCechTw] AFTER DELETE AS BEGIN SET NOCOUNT ON; UPDATE [qdx_SlWlasciwoscTwSynch] SET mt_StateId = 3, mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT wct_Id FROM deleted) END

CREATE TRIGGER [dbo].[ArdelWlasciwoscCechaTwSynchInsert] ON [dbo].[sl_WlasciwoscCecha] AFTER INSERT AS BEGIN SET NOCOUNT ON; INSERT INTO [qdx_SlWlasciwoscCechaTwSynch] SELECT wch_Id, NULL, NULL, GETDATE(), 1 FROM INSERTED; UPDATE qdx_CechaTwSynch SET mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT cht_Id FROM inserted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = inserted.wch_IdCecha) UPDATE qdx_CechaTwSynch SET mt_StateId = 2 WHERE mt_SelvanId IN (SELECT cht_Id FROM inserted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = inserted.wch_IdCecha) AND mt_StateId = 1 END

CREATE TRIGGER [dbo].[ArdelWlasciwoscCechaTwSynchUpdate] ON [dbo].[sl_WlasciwoscCecha] AFTER UPDATE AS BEGIN SET NOCOUNT ON; UPDATE [qdx_SlWlasciwoscCechaTwSynch] SET mt_StateId = 2, mt_LastChangeDate = GETDATE() WHERE mt_SelvanId IN (SELECT wch_Id FROM deleted) UPDATE qdx_CechaTwSynch SET mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT cht_Id FROM inserted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = inserted.wch_IdCecha) UPDATE qdx_CechaTwSynch SET mt_StateId = 2 WHERE mt_SelvanId IN (SELECT cht_Id FROM inserted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = inserted.wch_IdCecha) AND mt_StateId = 1 END

CREATE TRIGGER [dbo].[ArdelWlasciwoscCechaTwSynchDelete] ON [dbo].[sl_WlasciwoscCecha] AFTER DELETE AS BEGIN SET NOCOUNT ON; UPDATE [qdx_SlWlasciwoscCechaTwSynch] SET mt_StateId = 3, mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT wch_Id FROM deleted) UPDATE qdx_CechaTwSynch SET mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT cht_Id FROM deleted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = deleted.wch_IdCecha) UPDATE qdx_CechaTwSynch SET mt_StateId = 2 WHERE mt_SelvanId IN (SELECT cht_Id FROM deleted INNER JOIN tw_CechaTw ON tw_CechaTw.cht_IdCecha = deleted.wch_IdCecha) AND mt_StateId = 1 END

CREATE TRIGGER [dbo].[ArdelPowiazanieModelTowarSynchDelete] ON [dbo].[sl_ModelTowar] AFTER DELETE AS BEGIN SET NOCOUNT ON; UPDATE qdx_TowarSynch SET mt_LastChangeDate = GetDate() WHERE mt_SelvanId IN (SELECT mtw_IdTowar FROM deleted); UPDATE qdx_TowarSynch SET mt_StateId = 2 WHERE mt_SelvanId IN (SELECT mtw_IdTowar FROM deleted) AND mt_StateId = 1; END

IF NOT EXISTS(SELECT wngl_Id FROM wy_Naglowek WHERE wngl_TypNaglowka=2 AND wngl_Standardowy=1 AND wngl_id = 100000000)
	INSERT INTO wy_naglowek
	SELECT TOP 1 100000000, 'Nagłówek standardowy', wngl_Tresc, NULL, 2,
	wngl_LogoX, wngl_LogoY, wngl_TrescX, wngl_TrescY, wngl_Wysokosc, 0,
	wngl_LogoWysokosc, wngl_LogoSzerokosc, 1, wngl_TrescSzerokosc
	FROM wy_Naglowek WHERE wngl_TypNaglowka=1 AND wngl_Standardowy=1

UPDATE wy_Wzorzec    SET wzw_NaglowekStronyId = 100000000    WHERE wzw_NaglowekStronyId IS NULL          AND wzw_NaglowekRaportuId IS NOT NULL          AND wzw_Typ IN ( 401, 402, 403, 411, 412, 413, 414, 422, 424, 425, 426)          AND wzw_TypPliku=0 AND wzw_Zrodlo=1

UPDATE wy_Wzorzec    SET wzw_NaglowekStronyId = 100000000    WHERE wzw_NaglowekStronyId = (SELECT wngl_id FROM wy_Naglowek WHERE wngl_TypNaglowka=2 AND wngl_Standardowy=1 AND wngl_id != 100000000 )          AND wzw_NaglowekRaportuId IS NOT NULL          AND wzw_Typ IN ( 401, 402, 403, 411, 412, 413, 414, 422, 424, 425, 426)          AND wzw_TypPliku=0 AND wzw_Zrodlo=1

DELETE FROM wy_Naglowek    WHERE wngl_TypNaglowka=2 AND wngl_Standardowy=1 AND wngl_id != 100000000

UPDATE wy_Naglowek    SET wngl_Standardowy = 0    WHERE wngl_TypNaglowka=2 AND wngl_Standardowy=1 AND wngl_id != 100000000

SELECT wpl_Id, wpl_WzorzecId, wpl_PlikRaportu, wpl_NrStrony, wpl_NazwaPliku, wpl_SkrotMD5 FROM wy_Plik  INNER JOIN wy_Wzorzec on wpl_wzorzecId = wzw_id  WHERE wzw_typ IN ( 401, 402, 403, 411, 412, 413, 414, 422, 424, 425, 426)  AND wzw_TypPliku=0 AND wzw_Zrodlo=1  AND wzw_NaglowekStronyId = 100000000

SELECT wzd_Id FROM wy_WzDomyslny WHERE wzd_Typ = 1

INSERT INTO wy_WzDomyslny VALUES(1,1,'',1)

SELECT adr_Id FROM adr__Ewid WHERE adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT adr_Id AS kontrah FROM adr__Ewid WHERE adr_IdObiektu = 1 AND adr_TypAdresu = 1

SELECT tw_Nazwa AS nazwa FROM tw__Towar WHERE tw_Id = 1

SELECT adr_NazwaPelna AS nazwa FROM adr__Ewid INNER JOIN is__Instytucja ON is_Id = adr_IdObiektu AND adr_TypAdresu = 5 WHERE is_Id = 1

SELECT zd_Temat AS nazwa, zd_Rodzaj FROM zd__Zadanie WHERE zd_Id = 1

SELECT tr_Nazwa AS nazwa, tr_Klient FROM tr__Transakcja WHERE tr_Id = 1

SELECT em_Subject AS temat, em_CustomerId AS klient FROM em__Email WHERE em_Id = 1

SELECT dok_NrPelny AS numer, PADR.adr_Id AS platnik, OADR.adr_Id AS odbiorca FROM dok__Dokument LEFT JOIN adr__Ewid PADR ON dok_PlatnikId = PADR.adr_IdObiektu AND PADR.adr_TypAdresu = 1 LEFT JOIN adr__Ewid OADR ON dok_OdbiorcaId = OADR.adr_IdObiektu AND OADR.adr_TypAdresu = 1 WHERE dok_Id = 1

SELECT zdk_IdKlienta AS klient FROM zd__Zadanie LEFT JOIN zd_Uczestnik ON zd_Id = zdk_IdZadania WHERE zd_Id = 1

SELECT ? = count( *) FROM x_Tabela WHERE x_Kolumna = 1

EXEC sp_setapprole 'x', 'x'

UPDATE net_Info SET xPolaczenie=1, xKomputer='x'

SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED

EXEC sp_setapprole

DELETE FROM pd_Sesja WHERE ss_spid = @@SPID

DELETE FROM dok_MagDysp WHERE md_spid = @@SPID

SELECT ?=DATEDIFF(second,'x',GETDATE())

declare @db sysname
set @db = db_name()

select top 1 * from pd_Uzytkownik where uz_Id = 1

select * from dks_ParametrFinansowy

SELECT * FROM poj_Parametr

SELECT TOP 1 * FROM kpr_Parametr

SELECT * FROM vat_Parametr

SELECT TOP 1 * FROM prz_Parametr

SELECT TOP 1 * from dw_Parametr

SELECT top 1 *
FROM pd__Podmiot LEFT JOIN adr__Ewid ON pd_Id = adr_IdObiektu WHERE adr_TypAdresu = 8

select *, ltrim(rtrim(uz_Nazwisko+' '+uz_Imie)) as uz_NazwiskoImie,ltrim(rtrim(uz_Imie+' '+uz_Nazwisko)) as uz_ImieNazwisko from pd_Uzytkownik where uz_status=1

select top 1 * from kh_Parametr

SELECT TOP 1 * FROM tavx_Parametr

SELECT TOP 1 * FROM svsd_Parametr

select top 1 * from kh_ParametrG

SELECT TOP 1 * FROM net_ParametrInd

SELECT * FROM wy_WydrukParam

SELECT * FROM sl_PKWiU ORDER BY pkw_Numer ASC

SELECT TOP 1 * FROM ab_AktualizacjeBiznesowe

SELECT TOP 1 * from hb_TransakcjaOczekujacaParam

SELECT * FROM prm_PromocjeParametrTyp WHERE prmpt_Typ = 1 AND prmpt_Podtyp = 1 and prmpt_DefiniowalnyId = 1

select * from dkr_Parametr

SELECT TOP 1 * FROM zpk_Parametr

SELECT TOP 1 * from plb_UmowaParametr

SELECT TOP 1 * from plb_ParametrWyplaty

SELECT * FROM tr_Parametr

SELECT * FROM cent_Parametr

SELECT * FROM zd_ZadanieParametr

SELECT * FROM zd_SpotkanieParametr

SELECT * FROM zd_TelefonParametr

SELECT * FROM zd_NotatkaParametr

SELECT * FROM zd_RozmowaIntParametr

SELECT * FROM zd_ListParametr

SELECT * FROM zd_FaksParametr

select top 1 * from dok_Parametr where dkp_Typ = 1 and dkp_Podtyp = 1 and dkp_DefiniowalnyId = 1

SET @dataSel = 1

SET @dataKorv = 1

DECLARE @dataKorv 	AS datetime
DECLARE @dataSel 	AS datetime

SET @dataKorv = null
SET @dataSel = null


SELECT
		bl_BlokadaSelvan = @dataSel
,		bl_BlokadaKorv = @dataKorv

SELECT khp_Lokalizacja1, khp_Lokalizacja2, khp_Lokalizacja3, khp_Lokalizacja4, khp_Lokalizacja5 FROM kh_Parametr

SELECT adr_Ulica, adr_NrDomu, adr_Kod, adr_Miejscowosc, 	CASE WHEN adr_TypAdresu = 1  THEN kh_Lokalizacja 		 WHEN adr_TypAdresu = 12 THEN pk_Lokalizacja 		 WHEN adr_TypAdresu = 15 THEN uz_Lokalizacja 	END AS adr_Lokalizacja, uz_LokalizacjaPokazuj 	FROM adr__Ewid 	LEFT JOIN kh__Kontrahent ON adr_IdObiektu = kh_Id AND adr_TypAdresu = 1 	LEFT JOIN kh_Pracownik ON adr_IdObiektu = pk_Id AND adr_TypAdresu = 12 	LEFT JOIN pd_Uzytkownik ON adr_IdObiektu = uz_Id AND adr_TypAdresu = 15 WHERE adr_Id in (1)

SELECT COUNT(em_Id) FROM vw_Email WHERE em_AccountId IN (	SELECT ea_Id 	FROM em_Account LEFT OUTER JOIN em_AccVisibleTo ON ea_id = ev_AccountId 	WHERE ea_OwnerId=1 OR ev_UserId=1) 	AND (em_PrivateFor IS NULL OR em_PrivateFor=1) 	AND em_Status=0 	AND em_DeleteStat=0 	AND em_Read=0

SELECT * FROM ab_AktualizacjeBiznesowe

SELECT nep_Zgoda FROM net_Parametr

SELECT nep_Zainicjowane FROM net_Parametr

SELECT nei_OstatniePolaczenie FROM net_Info

SELECT ?=nko_AutoAktualizacja FROM net_ParametrKomputer WHERE nko_Komputer='x'

SELECT nei_IdOstatniejWiadomosci, nep_Odstep FROM net_Info, net_Parametr

UPDATE net_Info SET nei_OstatniePolaczenie=1

SELECT TOP 1 neb_Id, neb_WersjaMin, neb_WersjaMax FROM net_WiadomoscBufor WHERE neb_Data IS NOT NULL AND neb_Data<GETDATE() ORDER BY neb_Data, neb_Id

SELECT neb_Id, neb_WersjaMin, neb_WersjaMax FROM net_WiadomoscBufor WHERE (LEN(neb_WersjaMin)>0 OR LEN(neb_WersjaMax)>0) AND (neb_Data IS NULL OR neb_Data<GETDATE()) ORDER BY neb_Id

UPDATE net_Info SET nei_IdOstatniejWiadomosci=1

UPDATE net_WiadomoscBufor SET neb_Data=NULL WHERE neb_Id=1

SELECT ?=bl_Id FROM [vwDatyBlokad]

SELECT TOP 1 uz_AlarmyInterwal FROM pd_Uzytkownik WHERE uz_Id = 1

SELECT pd_KlientEmail FROM pd__Podmiot

SELECT * FROM pw_Dane							  WHERE pwd_TypObiektu = 1 and pwd_IdObiektu = 1

SELECT ?=CONVERT( BIT,
	CASE WHEN EXISTS( SELECT dkd_Typ FROM dok_ParametrDF WHERE dkd_ParamEwidId is NULL )
		THEN 1
		ELSE 0
	END )

UPDATE dok_ParametrDF SET dkd_ParamEwidId = PARAMETR.dkp_ParamEwidId
FROM dok_Parametr AS PARAMETR
	RIGHT JOIN dok_ParametrDF AS DRUKARKI
	ON
	(
			PARAMETR.dkp_Typ=DRUKARKI.dkd_Typ
		AND PARAMETR.dkp_Podtyp=DRUKARKI.dkd_Podtyp
	)
WHERE DRUKARKI.dkd_ParamEwidId IS NULL
;

update pd_UzytkMagazyn set uzm_IdMagazynu=1 where uzm_IdUzytkownika = 1

select top 1 * from se_Parametr

SELECT vat_Id, vat_Symbol, vat_Stawka FROM sl_StawkaVat ORDER BY vat_Pozycja

SELECT wl_Id, wl_Symbol, wl_LiczbaJednostek FROM sl_Waluta

SELECT mag_Id, mag_Symbol, mag_Nazwa, mag_Glowny, adr_Miejscowosc, mag_POS, mag_POSIdent, mag_POSNazwa, mag_POSAdres
FROM vwp_sl_Magazyn JOIN adr__Ewid ON mag_Id = adr_IdObiektu
WHERE mag_Status != 0 AND adr_TypAdresu = 7

select top 1 * from tw_Parametr

SELECT * FROM korv_Parametr

SELECT TOP 1 * from plb_Parametr

select ? = case
		when
			exists( SELECT x_Kolumna from x_Tabela where x_Kolumna=1   )
		then
				convert( bit, 1 )
		else
				convert( bit, 0 )
		end

select ? = case
		when
			exists( SELECT 1 )
		then
				convert( bit, 1 )
		else
				convert( bit, 0 )
		end

SELECT count(ob_PrzyczynaKorektyId) as Ilosc FROM dok_Pozycja WHERE ob_PrzyczynaKorektyId=1

SELECT count(dok_Id) as Ilosc FROM dok__Dokument WHERE dok_AkcyzaZwolnienieId=1

SELECT TOP 1 wk_Data, wk_Zakup, wk_Sprzedaz, wk_Sredni FROM sl_WalutaKurs WHERE wk_IdWaluty=1 AND wk_Data <= 1 ORDER BY wk_Data DESC

SELECT TOP 1 wk_Data, wk_Zakup, wk_Sprzedaz, wk_Sredni FROM sl_WalutaKurs WHERE wk_IdWaluty=1 AND wk_Data = 1 ORDER BY wk_Data DESC

SELECT ?=wl_Id FROM sl_Waluta WHERE wl_Symbol=?;

SELECT COUNT(*) FROM sl_WalutaBank

UPDATE sl_WalutaBank
SET wbn_Podstawowy = 0
WHERE wbn_Podstawowy = 1 AND wbn_Id <> 1

select count(*) from sl_WalutaBank WHERE wbn_Podstawowy>0

SELECT wbn_Id FROM sl_WalutaBank WHERE wbn_Podstawowy>0

SELECT wl_Id, wl_Symbol,wl_Nazwa,wl_LiczbaJednostek
FROM sl_Waluta
WHERE wl_Aktywna>0 AND wl_Symbol!='PLN'

SELECT wl_Id, wl_Symbol,wl_Nazwa,wl_LiczbaJednostek, wl_Aktywna
FROM sl_Waluta
WHERE wl_Symbol!='PLN'

SELECT wtk_Id FROM sl_WalutaTabelaKursow
WHERE wtk_IdBanku=1 and wtk_Data=1

SELECT wtk_Id FROM sl_WalutaTabelaKursow WHERE wtk_IdBanku=1 AND wtk_Data=1

SELECT vat_Id FROM sl_StawkaVat
WHERE vat_Symbol ='x'

SELECT os_Id FROM nz_OdsetkiKarne
WHERE os_DataOd=1

SELECT fp_Id, fp_Nazwa FROM sl_FormaPlatnosci WHERE fp_Typ = 0

SELECT count(zd_Id) as Ilosc FROM zd__Zadanie WHERE zd_FormaDzialaniaWindykacyjnego=1

SELECT TOP 1 zdfp_FormaW FROM zd_FaksParametr

SELECT count(szdz_Id) as Ilosc FROM sl_SzablonDzialania WHERE szdz_FormaDzialaniaWindykacyjnego=1

DELETE FROM tw_Stan WHERE st_MagId=1

UPDATE pd_UzytkMagazyn SET uzm_IdMagazynu=(SELECT TOP 1 mag_Id FROM sl_Magazyn where mag_Glowny=1) WHERE uzm_IdMagazynu=1

UPDATE kom_Parametr SET kom_IdMagazyn=(SELECT TOP 1 mag_Id FROM sl_Magazyn where mag_Glowny=1) WHERE kom_IdMagazyn=1

DELETE FROM wy_WzorzecMagazyn WHERE wzm_IdMagazynu = 1

SELECT sps_Id FROM sl_PojTypStawka
WHERE sps_TypPojazdu=1 AND sps_WaznaOd=1

SELECT grt_Id FROM sl_GrupaTw
WHERE grt_Nazwa = 'x'

select wct_Nazwa from sl_WlasciwCechTw where wct_Id =  1

SELECT ctw_Id FROM sl_CechaTw
WHERE ctw_Nazwa = 'x'

select ctw_Nazwa from sl_WlasciwoscCecha left join sl_CechaTw on wch_IdCecha = ctw_Id where wch_IdWlasciwosc != 1 and wch_IdCecha in (1)

SELECT wct_Id FROM sl_WlasciwCechTw WHERE wct_Nazwa = 'x'

select wch_IdCecha from sl_WlasciwoscCecha where wch_IdWlasciwosc = 1

SELECT mdt_Id FROM sl_ModelTw WHERE mdt_Nazwa = 'x'

select mtw_IdTowar from sl_ModelTowar where mtw_IdModel = 1

SELECT count(tr_Id) as Ilosc FROM tr__Transakcja WHERE tr_Scenariusz=1

SELECT count(tr_Id) as Ilosc FROM tr__Transakcja WHERE tr_Etap=1

SELECT count(zd_Id) as Ilosc FROM zd__Zadanie WHERE zd_PodTyp=1

SELECT count(szdz_Id) as Ilosc FROM sl_SzablonDzialania WHERE szdz_Podtyp=1

SELECT count(em_Id) as Ilosc FROM em__Email WHERE em_GroupId=1

SELECT sl_Id, sl_Nazwa, sl_Opis, sl_Programy FROM vwp_sl__Slownik WHERE sl_Id=1

SELECT COUNT(*) AS ile FROM hb_TransakcjaOczekujaca WHERE hbto_PodSymbol = 1

SELECT x_Kolumna FROM sl_KodPocztowy WHERE kc_Id = 1

SELECT * FROM sl_KodPocztowy WHERE 1 = 0

SELECT pa_Id FROM sl_Panstwo WHERE pa_Nazwa = 'x'

SELECT pa_Id FROM sl_Panstwo WHERE pa_KodPanstwaUE = 'x'

SELECT woj_Id FROM sl_Wojewodztwo WHERE woj_Nazwa = 'x'

SELECT woj_Id FROM sl_Wojewodztwo WHERE woj_Nazwa = 'x' and woj_Id != 1

SELECT count(kh_Id) as Ilosc FROM kh__Kontrahent WHERE kh_IdBranza=1

SELECT count(pk_Id) as Ilosc FROM kh_Pracownik WHERE pk_IdBranza=1

SELECT count(pk_Id) as Ilosc FROM kh_Pracownik WHERE pk_IdDzial=1

SELECT count(tr_Id) as Ilosc FROM tr__Transakcja WHERE tr_Grupa=1

SELECT count(kh_Id) as Ilosc FROM kh__Kontrahent WHERE kh_IdRegion=1

SELECT count(pk_Id) as Ilosc FROM kh_Pracownik WHERE pk_IdRegion=1

SELECT count(tr_Id) as Ilosc FROM tr__Transakcja WHERE tr_DlaczegoNieudana=1

SELECT count(tr_Id) as Ilosc FROM tr__Transakcja WHERE tr_Pozyskana=1

SELECT count(kh_Id) as Ilosc FROM kh__Kontrahent WHERE kh_Idpozyskany=1

SELECT count(pk_Id) as Ilosc FROM kh_Pracownik WHERE pk_IdPozyskany=1

SELECT em_Id FROM em__Email WHERE x_Kolumna=1

select uim_IdWzorca from ui_Modul where uim_Id = 1

SELECT ks_Id, ks_Symbol, ks_Nazwa, ks_Glowna FROM vwp_dks_Kasa ORDER BY ks_Symbol

SELECT ks_Id, ks_Symbol, ks_Nazwa, ks_Glowna FROM vwp_dks_Kasa WHERE ks_Id = 1 ORDER BY ks_Symbol

SELECT uz_Id, LTRIM(RTRIM(uz_Nazwisko + ' ' + uz_Imie)) FROM pd_Uzytkownik

UPDATE ap_Log SET al_IdUzytkownika=NULL WHERE al_IdUzytkownika = 1

DELETE FROM uf_KonfiguracjaProfil WHERE ukp_UzytkId = 1

DELETE FROM hb_Login WHERE hbl_IdUzytkownia = 1

DELETE FROM gr_FormatowanieUzytkownik WHERE grfwu_IdUzytkownika = 1

INSERT INTO net_WiadomoscFlaga(nef_IdWiadomosci,nef_IdUzytkownika) SELECT new_Id,1 FROM net_Wiadomosc WHERE DATEDIFF(day, new_Data, GETDATE())>7

select upr_Id from pd_Uprawnienie

SELECT case when uzup_Id is not null then 1 else 0 end as CzyJestUprawnienie, upr_Id, case upr_Program & 1   when 0 then 0 else 1 end as SEL, case upr_Program & 2   when 0 then 0 else 1 end as OSR, case upr_Program & 4   when 0 then 0 else 1 end as VSK, case upr_Program & 8   when 0 then 0 else 1 end as KORV, case upr_Program & 16  when 0 then 0 else 1 end as BRK, case upr_Program & 256 when 0 then 0 else 1 end as KVO, upr_Modul, upr_Nazwa FROM pd_Uprawnienie left join pd_UzytkUpraw on upr_Id = uzup_UprawId and uzup_UzytkId = 1

SELECT * FROM gr__KonfiguracjaEx WHERE cge_User=1

SELECT gr_Id AS Id,ISNULL(gr_Nazwa,cge_Section) AS Name,gr__KonfiguracjaEx.* FROM gr__KonfiguracjaEx LEFT JOIN gr__Grid ON gr_Section=cge_Section AND gr_IdModulu=cge_Service AND gr_Nazwa IS NOT NULL WHERE cge_User=1

SELECT 1 AS Id,ISNULL(gn_Nazwa,cge_Section) AS Name,gr__KonfiguracjaEx.* FROM gr__KonfiguracjaEx LEFT JOIN gr_Nazwa ON gn_Section=cge_Section WHERE cge_User=1 AND ISNULL(gn_Nazwa,cge_Section) NOT LIKE 'Pellar%'

SELECT DISTINCT 1 AS Id, ISNULL(gn_Nazwa,grfw_Grid) AS Name, ISNULL(gn_Section,grfw_Grid) AS Grid,CAST(CASE WHEN grfw_IdModulu=0 THEN 1 ELSE 0 END AS bit) AS Formatowanie FROM gr_Formatowanie FULL JOIN gr_Nazwa ON gn_Section=grfw_Grid

SELECT DISTINCT 1 AS Id, ISNULL(gn_Nazwa,grfw_Grid) AS Name, grfw_Grid AS Grid,CAST(1 AS bit) AS Formatowanie FROM gr_Formatowanie LEFT JOIN gr_Nazwa ON gn_Section=grfw_Grid WHERE grfw_IdModulu=0

SELECT DISTINCT upr_Id
FROM pd_Uprawnienie

SELECT MAX( upr_Id ) AS upr_Id, upr_Modul FROM pd_Uprawnienie WHERE upr_Program > 0   GROUP BY upr_Modul ORDER BY upr_Modul

select uz_UruchomCentralke from pd_Uzytkownik where uz_id = 1

select uz_PrefiksOsobisty from pd_Uzytkownik where uz_id = 1

SELECT uz_Id,uz_Nazwisko,uz_Imie,CASE uz_Status WHEN 0 THEN '(nieaktywny)' ELSE '' END AS Status FROM pd_Uzytkownik WHERE uz_Id<>1

SELECT uz_Id AS [x],uz_Identyfikator,uz_Imie,uz_Nazwisko,uz_Status FROM pd_Uzytkownik

SELECT TOP 1 ln_Id FROM sl_LicznikNumeracji

select stm_Id, stm_Symbol from st_MPK WHERE stm_Id = 1

SELECT ?=ks_Symbol FROM dks_Kasa WHERE ks_Id = ?;

select ?=uz_Identyfikator from pd_Uzytkownik where uz_Id=?;

SELECT 1 FROM fo_ObiektDefinicja WHERE fod_FormatNumeracji = 1

SELECT fop_KolumnaParametr, fod_TabelaParametr FROM fo_ObiektPole 							JOIN fo_ObiektZakladka ON foz_Id = fop_IdZakladki 							JOIN fo_ObiektDefinicja ON fod_Id = foz_IdDefinicji 							WHERE fod_FormatNumeracji = 1 AND fop_Typ = 1

SELECT fod_FormatNumeracji, fod_Nazwa FROM fo_ObiektDefinicja 					   WHERE fod_FormatNumeracji IS NOT NULL

SELECT kd_Id FROM sl_KategoriaDokumentu
WHERE
kd_Domyslna>0
AND kd_Id<>1

SELECT ?=npd_NrRodzaj FROM nr_ParametrDkr WHERE npd_IdRoku=1

UPDATE dkr__Dokument SET dkr_Numer=1,dkr_NrPelny='' WHERE dkr_Id=1

SELECT ? = dkr_NrPelny FROM dkr__Dokument WHERE dkr_Id = 1

SELECT dkr_Id,dkr_IdRoku,dkr_DataDekretacji,dkr_DokumentZrodlowy,dkr_Rejestr FROM dkr__Dokument WHERE dkr_IdRoku=1 AND dkr_Status=1

UPDATE dkr__Dokument SET dkr_Numer=dkr_Numer WHERE dkr_Id=1

SELECT rks_Symbol FROM sl_RejestrKsiegowy WHERE rks_Id=1

select stk_Nr+' - '+stk_Nazwa from st_KST where stk_Id=1

SELECT st_Id FROM st_SrodekTrwaly WHERE st_IdKST=1

SELECT rod_Id FROM sl_RodzajOdliczenia
WHERE rod_Numer = 1

SELECT rob_Id FROM sl_RodzajObnizki
WHERE rob_Numer = 1

SELECT td_Id FROM sl_BrevTrescDok
WHERE td_Domyslna>0 AND td_TypDokumentu=1

SELECT td_Id FROM sl_BrevTrescDok
WHERE
td_Domyslna>0
AND td_TypDokumentu=1
AND td_Id<>1

SELECT tag_Id, tag_Tekst, tag_Grupa FROM pl_Tag WHERE tag_Grupa<>1 AND tag_Grupa<>1 ORDER BY tag_Grupa, tag_Tekst

SELECT tag_Id, tag_Tekst, tag_Grupa FROM pl_Tag WHERE tag_Grupa<>1 ORDER BY tag_Grupa, tag_Tekst

SELECT ?=td_Id FROM sl_BrevTrescDok WHERE td_TypDokumentu=1 AND td_Domyslna > 0

SELECT COUNT(td_Id) FROM sl_BrevTrescDok WHERE td_Id=1 AND td_TypDokumentu=1

SELECT * FROM sl_StawkaZaszeregowania

SELECT ?=wbn_Id FROM sl_WalutaBank WHERE wbn_Podstawowy=1

SELECT TOP 1 ?=twp_KursCeny1 FROM tw_Parametr

SELECT TOP 1 ?=twp_WalutaCeny1 FROM tw_Parametr

SELECT ? = vat_Stawka FROM sl_StawkaVat WHERE vat_Id=1

SELECT TOP 1 wk_Data, wk_Zakup, wk_Sprzedaz, wk_Sredni
FROM sl_WalutaKurs
INNER JOIN sl_WalutaTabelaKursow ON wtk_ID=wk_IdTabeli
WHERE 1 = 1 AND wtk_IdBanku=1 AND wk_Data
ORDER BY wk_Data DESC

SELECT wl_LiczbaJednostek FROM sl_Waluta WHERE wl_Symbol='%ws'

SELECT wl_LiczbaJednostek FROM sl_Waluta WHERE wl_Id=1

DELETE FROM dok_DokBiblioteka WHERE ddkb_IdDokumentu = ?

DELETE FROM dok_UzytePromocje WHERE dup_DokId = 1

SELECT dok_Id, dok_Typ FROM dok__Dokument WHERE dok_Id = 1

SELECT COUNT(*) as Count FROM dok_Pozycja WHERE ob_DokHanId = 1

SELECT dok_MagId FROM dok__Dokument WHERE dok_Id = 1

SELECT * FROM pw_Pole JOIN pw_RelacjaDokDef ON pwp_Id=pwr_IdPwp AND pwr_IdDokDef = 1 AND pwr_Dostepne = 1 WHERE pwp_TypObiektu=1

DELETE FROM pw_Dane WHERE pwd_IdObiektu = 1 AND pwd_TypObiektu = 1

SELECT ? = COUNT(*) FROM nz_FinanseSplata WHERE nzs_IdDlugu IN (SELECT nzf_Id FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1) AND nzs_MetodaKasowa = 1 AND nzs_StatusKsieg NOT IN (0, 2, 5)

SELECT ?=COUNT(*) FROM dok_UzytePromocje WHERE dup_DokId=1

SELECT * FROM dok_UzytePromocje WHERE 1 = 0

SELECT TOP 1 nzf_Id FROM nz__Finanse WHERE nzf_Typ IN (39, 40) AND nzf_IdDokumentAuto = 1 AND nzf_Podtyp = 1 ORDER BY nzf_Id DESC

SELECT  b.nzf_Id as splataId,  b.nzf_Typ as splataTyp FROM nz_FinanseSplata a   INNER JOIN nz__Finanse b ON a.nzs_IdSplaty = b.nzf_Id  WHERE a.nzs_IdDlugu = 1

SELECT dok_Id FROM vwDokPowiazaneZaliczki WHERE pow_Id=1

UPDATE dok__Dokument SET dok_StatusKsieg = 1
WHERE dok_Id = 1

SELECT ?=dok_StatusKsieg FROM dok__Dokument
WHERE dok_Id=1

SELECT ?=dkr_Id FROM dkr__Dokument WHERE dkr_TypDokImport=1 AND dkr_IdDokImport=1

SELECT ?=zpk_Id FROM zpk__Ksiega WHERE zpk_TypDokImport=1 AND zpk_IdDokImport=1

UPDATE dok__Dokument SET dok_StatusKsieg = ? WHERE dok_StatusKsieg = ? AND dok_Id = ?

SELECT ?=dkr_NrPelny FROM dkr__Dokument WHERE dkr_TypDokImport=dbo.fnMAKE_DOKPARAM(1,0) AND dkr_IdDokImport=(SELECT nzs_Id FROM nz_FinanseSplata WHERE nzs_IdDlugu IN (SELECT nzf_Id FROM nz__Finanse WHERE nzf_IdDokumentAuto=1) AND nzs_MetodaKasowa=1 AND nzs_StatusKsieg NOT IN (0, 2, 5))

DECLARE @PozId INT  SET @PozId = 1 DELETE FROM dok_MagDysp WHERE md_PozId = @PozId

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_DoDokId = ? AND dok_Typ IN (5,6,67) AND dok_Status = 1

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_Id = ? AND dok_Typ IN (1,2,62) AND dok_Status <> 1

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_DoDokId = ? AND dok_Typ IN (10,11) AND dok_Podtyp <> 1 AND dok_Status <> 1

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_DoDokId = ? AND dok_Typ IN (35,36) AND dok_Status = 1

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_Id = ? AND dok_Typ IN (1,2) AND dok_Status = 1

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_Id IN (SELECT dok_DoDokId FROM dok__dokument WHERE dok_Id = ? AND dok_Typ IN (10,11)) AND dok_Typ IN (1,2) AND dok_Status = 1

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_Id = ? AND dok_Typ IN (10,11) AND dok_Status <> 1

DECLARE @IdPA INT SET @IdPA = ? SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE ((dok_DoDokId = @IdPA AND dok_Typ IN(2, 14))  OR (dok_Id IN (SELECT dfd_IdFS FROM dok_PowiazanieFsdPA WHERE dfd_IdPA = @IdPA) AND dok_Typ = 2 AND dok_Podtyp = 1))  AND dok_Status <> 2

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_DoDokId = ? AND dok_Typ = 14 AND dok_Status = 1

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_Id = ? AND dok_Typ = 21 AND dok_Status <> 1

SELECT ? = dok_Id FROM dok__dokument WHERE dok_DoDokId = ? AND dok_Typ = ? AND dok_Podtyp = ?

SELECT tr_Id, tr_Nazwa, tr_Etap, tr_WartoscNetto, tr_WartoscVat, tr_DokZamowienieId, tr_DokKoncowyId FROM tr__Transakcja WHERE tr_Oferta = 1

SELECT COUNT(*) AS Count FROM sl_CRMEtap Zam JOIN sl_CRMEtap Id ON Zam.trd_Scenariusz = Id.trd_Scenariusz AND Zam.trd_Zamowienie = 1 AND Id.trd_Id = 1

SELECT COUNT(*) AS Count FROM sl_CRMEtap Zam JOIN sl_CRMEtap Id ON Zam.trd_Scenariusz = Id.trd_Scenariusz AND Zam.trd_Koncowy = 1 AND Id.trd_Id = 1

SELECT COUNT(*) AS Count FROM sl_CRMEtap Zam JOIN sl_CRMEtap Id ON Zam.trd_Scenariusz = Id.trd_Scenariusz AND Zam.trd_Zamowienie = 1 AND Id.trd_Id = 1 WHERE Id.trd_Kolejnosc >= Zam.trd_Kolejnosc

SELECT COUNT(*) AS Count FROM sl_CRMEtap Kon JOIN sl_CRMEtap Id ON Kon.trd_Scenariusz = Id.trd_Scenariusz AND Kon.trd_Koncowy = 1 AND Id.trd_Id = 1 WHERE Id.trd_Kolejnosc >= Kon.trd_Kolejnosc

SELECT tr_Id FROM tr__Transakcja WHERE x_Kolumna = 1

SELECT tr_Id FROM tr__Transakcja WHERE tr_Oferta = 1

SELECT zd_Temat FROM zd__Zadanie WHERE zd_DokumentId = 1

SELECT adr_IdObiektu, adrh_IdAdresu FROM adr__Ewid  INNER JOIN adr_Historia ON adr_Id = adrh_IdAdresu  WHERE adrh_Id = 1

SELECT ? = vat_Symbol FROM sl_StawkaVat WHERE vat_Id = 1

SELECT ?=ktj_WartPrzewidywana, ?=ktj_Numer FROM kh_TransakcjaJednolita WHERE ktj_Id=?

SELECT ?=ROUND(SUM(s.ob_Ilosc * s.ob_CenaWalutaPLN), 2) FROM vwSprzMOOLimit AS s  INNER JOIN tw__Towar AS t ON s.ob_TowId = t.tw_Id WHERE 1 = 1 AND  s.dok_Typ = 1 AND s.dok_RodzajOperacjiVat = 1 AND   s.dok_PlatnikId = 1 AND s.dok_TransakcjaJednolitaId = 1 AND   t.tw_OdwrotneObciazenie = 1 AND t.tw_ProgKwotowyOO > 0

SELECT f.nzf_Id, f.nzf_Data FROM nz__Finanse f WHERE f.nzf_IdDokumentAuto   AND f.nzf_Typ IN (17,18,19,20)

select all ?=pa_Id, ?=pa_Nazwa, ?=pa_KodPanstwaUE,
?=pa_CzlonekUE, ?=kh_PodVATZarejestrowanyWUE
from sl_Panstwo join adr__Ewid on pa_id = adr_idpanstwo
join kh__Kontrahent on kh_id = adr_IdObiektu
where (adr_IdObiektu = ? and adr_TypAdresu = 1)

SELECT ?=CAST(CASE WHEN 	CAST(LTRIM(RTRIM(COALESCE(adrh_Adres, ''))) AS VARCHAR(500)) = '' THEN 1 WHEN 	CAST(LTRIM(RTRIM(adrh_Nazwa + ' ' + COALESCE(adrh_Adres, '') + ' ' + COALESCE(adrh_Kod, '') + ' ' + COALESCE(adrh_Miejscowosc, ''))) AS VARCHAR(500)) = 	CAST(LTRIM(RTRIM(adrh_Nazwa)) AS VARCHAR(500)) THEN 1 ELSE 0 END AS BIT) FROM adr_Historia WHERE adrh_Id=1

SELECT TOP 1 ?=CAST(CASE WHEN 	CAST(LTRIM(RTRIM(COALESCE(adrh_Adres, ''))) AS VARCHAR(500)) = '' THEN 1 WHEN 	CAST(LTRIM(RTRIM(adrh_Nazwa + ' ' + COALESCE(adrh_Adres, '') + ' ' + COALESCE(adrh_Kod, '') + ' ' + COALESCE(adrh_Miejscowosc, ''))) AS VARCHAR(500)) = 	CAST(LTRIM(RTRIM(adrh_Nazwa)) AS VARCHAR(500)) THEN 1 ELSE 0 END AS BIT) FROM adr__Ewid LEFT JOIN adr_Historia ON adr_Id = adrh_IdAdresu WHERE adr_IdObiektu = 1 AND adr_TypAdresu = 1 ORDER BY adrh_Id DESC

SELECT dd_UpidAdd, dd_UpidEdit, dd_UpidDelete, dd_UpidPrint, dd_UzywaUprawnien FROM dok_DokumentDefiniowalny WHERE dd_Id = 1

SELECT dd_UzywaUprawnien FROM dok__Dokument, dok_DokumentDefiniowalny WHERE dd_Id = dok_DefiniowalnyId AND dok_Id = 1

SELECT dd_Nazwa FROM dok_DokumentDefiniowalny WHERE dd_Id = 1

SELECT dd_Skrot FROM dok_DokumentDefiniowalny WHERE dd_Id = 1

SELECT dd_WzwId, ddw_WzorzecId, ddw_NazwaKomputera FROM dok_DokumentDefiniowalny LEFT JOIN dok_DokumentDefiniowalnyWzw ON ddw_DokDefId = dd_Id WHERE dd_Id = 1

SELECT kh_WzwIdFS AS kh_WzwId FROM kh__Kontrahent WHERE kh_Id = 1

SELECT rb_Id FROM rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'N' AND rb_Wirtualny = 1 ORDER BY rb_Nazwa

SELECT rb_Id FROM rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'N' AND rb_Wirtualny = 1 AND rb_PodstawowyWirtualny = 1 ORDER BY rb_Nazwa

SELECT ? = wbn_Id FROM sl_WalutaBank WHERE wbn_Podstawowy = 1

SELECT twp_WalutaCeny1 from tw_Parametr

SELECT  ?=ISNULL(b.dok_Waluta,c.dok_Waluta),  ?=ISNULL(b.dok_WalutaKurs,c.dok_WalutaKurs),  ?=ISNULL(b.dok_WalutaLiczbaJednostek,c.dok_WalutaLiczbaJednostek),  ?=ob_AkcyzaKwota,  ?=ob_AkcyzaWartosc FROM dok_Pozycja  LEFT JOIN dok__Dokument AS b ON ob_DokHanId=b.dok_Id  LEFT JOIN dok__Dokument AS c ON ob_DokMagId=c.dok_Id WHERE ob_Id = ?

SELECT TOP 1
	? = CASE twp_KursCeny1
		WHEN 0 THEN wk_Zakup
		WHEN 1 THEN wk_Sredni
		WHEN 2 THEN wk_Sprzedaz
	END,
	? = wl_LiczbaJednostek
FROM tw_Parametr, sl_WalutaKurs, sl_Waluta
	WHERE wk_IdWaluty = wl_Id AND wl_Symbol = twp_WalutaCeny1
	AND wk_Data<=1 ORDER BY wk_Data DESC, wk_Id DESC

SELECT TOP 1 vat_Id, vat_Stawka, ( ABS( vat_Stawka - 1 ) ) AS Diff FROM sl_StawkaVAT ORDER BY Diff

SELECT TOP 1 twp_MarzaCombo1 FROM tw_Parametr

SELECT TOP 1 twp_MarzaCombo2 FROM tw_Parametr

SELECT tw_ObrotMarza FROM tw__Towar WHERE tw_Id = 1

SELECT vat_Nazwa, vat_Symbol, vat_Stawka, vat_Pozycja FROM sl_StawkaVat WHERE vat_Id=1

SELECT TOP 1 ? = mv_MetodaKasowa FROM vat_MetodaRozl WHERE mv_Rok < 1 OR (mv_Rok = 1 AND mv_Kwartal <= 1) ORDER BY mv_Rok DESC, mv_Kwartal DESC

select ?=count(*) from ewa__EwidencjeAkcyzowe where ewa_DokId = 1 and ewa_Bufor = 0

SELECT * FROM dok__Dokument WHERE dok_Id = 1

SELECT * FROM dok_DokumentKonwersja131SP2

SELECT ? = vat_Stawka FROM sl_StawkaVat WHERE vat_Id = 1

DECLARE @KontrahentId INT; SET @KontrahentId = ?;

DECLARE @OdbiorcaId INT; SET @OdbiorcaId = ?;

DECLARE @KategoriaId INT; SET @KategoriaId = ?;

DECLARE @KasaId INT; SET @KasaId = ?;

DECLARE @RachunekId INT; SET @RachunekId = ?;

DECLARE @Wystawil VARCHAR(255); SET @Wystawil = ?;

DECLARE @Odebral VARCHAR(255); SET @Odebral = ?;

select ? = cast(isnull(rt_procent, 0) as money)
from kh__Kontrahent k full join sl_rabat r on r.rt_id = k.kh_IdRabat
where k.kh_id = 1

select ? = cast(isnull(rt_procent, 0) as money)
from tw__Towar t full join sl_rabat r on r.rt_id = t.tw_IdRabat
where t.tw_id = 1

SELECT ? = tw__Towar.tw_PrzezWartosc FROM tw__Towar WHERE tw_id = 1

DECLARE @PozId INT, @Data	DATETIME SET @PozId = 1 SET @Data = 1 INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) 	SELECT r.mr_DoId, r.mr_PozId, @@spid, r.mr_Ilosc, GetDate(), r.mr_Id, r.mr_Ilosc FROM dok_MagRuch r 		LEFT JOIN dok_MagRuch s ON r.mr_DoId=s.mr_Id 	WHERE r.mr_DoId NOT IN (SELECT d.md_Id FROM dok_MagDysp d WHERE d.md_PozId = @PozId) 		AND r.mr_pozid = @PozId AND s.mr_Data<=@Data

SELECT ISNULL(SUM( md_Ilosc ),0) FROM dok_MagDysp d WHERE d.md_PozId = 1

SELECT md_Id, md_PozId, md_Ilosc FROM dok_MagDysp d LEFT JOIN dok_MagRuch r ON d.md_Id = r.mr_Id  LEFT JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId WHERE d.md_PozId = 1

SELECT r.mr_Id, r.mr_SeriaId, r.mr_Pozostalo, r.mr_Cena, r.mr_Termin,   CASE WHEN d.md_Ilosc<d.md_DoIlosc THEN d.md_DoIlosc-d.md_Ilosc ELSE 0 END AS md_DoPozostalo  FROM dok_MagRuch r   LEFT JOIN dok_MagDysp d ON d.md_Id = r.mr_Id   LEFT JOIN dok_MagRuch s ON r.mr_SeriaId = s.mr_Id  WHERE md_PozId = 1

SELECT 	ISNULL(SUM(d.md_ilosc),0) Ilosc, 	ISNULL(SUM(dbo.fnSel_CenaSerii(r.mr_SeriaId,1)*d.md_ilosc),0) Wartosc FROM dok_MagDysp d JOIN dok_MagRuch r ON r.mr_Id = d.md_Id WHERE md_PozId = 1

DECLARE @Id INT DECLARE @PozId INT DECLARE @Ilosc MONEY DECLARE @md_Ilosc MONEY DECLARE @md_DoId INT DECLARE @md_DoIlosc MONEY SET @Id = 1 SET @PozId = 1 SET @Ilosc = 1 SELECT @md_Ilosc = md_Ilosc, @md_DoId = md_DoId, @md_DoIlosc = md_DoIlosc FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId IF @md_Ilosc IS NULL 	RETURN IF @md_Ilosc>@Ilosc BEGIN 	UPDATE dok_MagDysp 		SET md_ilosc = md_ilosc - @Ilosc, md_czas = getdate() 		WHERE md_Id = @Id AND md_PozId = @PozId 	IF @md_Ilosc>@md_DoIlosc 		UPDATE dok_MagRuch 			SET mr_pozostalo = mr_pozostalo + CASE WHEN @Ilosc <= @md_Ilosc-@md_DoIlosc THEN @Ilosc ELSE @md_Ilosc-@md_DoIlosc END			WHERE mr_Id = @Id END ELSE BEGIN 	DELETE dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId 	INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) 		SELECT mr_DoId, mr_PozId, @@spid, 0, GetDate(), mr_id, mr_Ilosc FROM dok_magruch WHERE mr_DoId=@Id AND mr_PozId = @PozId END

DECLARE @Id INT DECLARE @PozId INT DECLARE @Ilosc MONEY SET @Id = 1 SET @PozId = 1 SET @Ilosc = 1 UPDATE dok_MagDysp 		SET md_ilosc = md_ilosc + @Ilosc, md_czas = getdate() 		WHERE md_Id = @Id AND md_PozId = @PozId AND md_DoIlosc>=md_Ilosc+@Ilosc

DECLARE @Id INT DECLARE @PozId INT DECLARE @Ilosc MONEY DECLARE @md_DoIlosc MONEY DECLARE @md_Ilosc MONEY SET @Id = 1 SET @PozId = 1 SET @Ilosc = 1 IF EXISTS(SELECT * FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId) BEGIN 	SELECT @md_Ilosc = md_Ilosc, @md_DoIlosc = md_DoIlosc FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId 	UPDATE dok_MagDysp 		SET md_ilosc = md_ilosc + @Ilosc, md_czas = getdate() 		WHERE md_Id = @Id AND md_PozId = @PozId 	IF @md_Ilosc>=@md_DoIlosc 		UPDATE dok_MagRuch 			SET mr_pozostalo = mr_pozostalo - @Ilosc 			WHERE mr_Id = @Id 	ELSE IF (@md_Ilosc+@Ilosc)>@md_DoIlosc 		UPDATE dok_MagRuch 			SET mr_pozostalo = mr_pozostalo - (@md_Ilosc + @Ilosc - @md_DoIlosc) 			WHERE mr_Id = @Id END ELSE 	INSERT INTO dok_MagDysp 		(md_Id,md_PozId,md_spid,md_ilosc,md_czas) 		VALUES (@Id, @PozId, @@spid, @Ilosc, getdate())

DECLARE @PozId INT  SET @PozId = 1 DELETE FROM dok_MagDysp WHERE md_PozId = @PozId INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) 	SELECT mr_DoId, mr_PozId, @@spid, 0, GetDate(), mr_id, mr_Ilosc FROM dok_magruch WHERE mr_PozId = @PozId

SELECT ISNULL(SUM(ISNULL(mr_Pozostalo,0) * ISNULL(mr_Cena,0)) / ISNULL(NULLIF(SUM(mr_Pozostalo),0),1), 0) AS srednia
FROM dok_MagRuch
WHERE mr_TowId = ( SELECT ob_TowId FROM dok_Pozycja WHERE ob_Id = 1 ) AND mr_Pozostalo <>0

DELETE FROM dok_MagDysp WHERE md_PozId = 1 AND EXISTS(SELECT * FROM dok_magruch WHERE mr_Id = md_Id AND mr_Data>1)

DELETE FROM dok_MagDysp WHERE NOT EXISTS(SELECT * FROM pd_Sesja WHERE md_spid=ss_spid)

DELETE FROM dok_MagDysp WHERE md_PozId = 1

DECLARE @Id INT DECLARE @PozId INT DECLARE @Ilosc MONEY  SET @Id = 1 SET @PozId = 1 DELETE FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) 	SELECT mr_DoId, mr_PozId, @@spid, 0, GetDate(), mr_id, mr_Ilosc FROM dok_magruch WHERE mr_DoId=@Id AND mr_PozId = @PozId

DECLARE @Id INT DECLARE @PozId INT DECLARE @Ilosc MONEY  SET @Id = 1 SET @PozId = 1 SET @Ilosc = 1  DELETE FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId INSERT INTO dok_MagDysp 	(md_Id,md_PozId,md_spid,md_ilosc,md_czas) 	VALUES (@Id, @PozId, @@spid, @Ilosc, getdate())IF NOT EXISTS(SELECT * FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId AND md_ilosc>0) 	DELETE FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId

SELECT mr_Id, mr_TowId, mr_Cena, mr_Pozostalo  FROM dok_MagRuch WHERE mr_Id = 1

SELECT mr_Id, mr_TowId, mr_Cena, mr_Pozostalo + ISNULL((SELECT SUM(md_Ilosc) FROM dok_MagDysp WHERE md_PozId = 1 AND md_Id = mr_Id),0) FROM dok_MagRuch WHERE mr_Id = 1

select top 1 ? = mr_id from dok_magruch join dok_pozycja on mr_pozid = ob_id
where x_Kolumna = 1 and mr_ilosc<>mr_pozostalo

SELECT TOP 2 p.ob_NumerSeryjny FROM dok_MagDysp d 	JOIN dok_MagRuch r ON d.md_Id = r.mr_Id 	JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId 	JOIN dok_Pozycja p ON p.ob_Id = s.mr_PozId WHERE d.md_PozId = 1 AND d.md_Ilosc>0

SELECT md_Id FROM dok_MagDysp WHERE md_PozId = 1
 UNION ALL
 SELECT ob_Id FROM dok_Pozycja WHERE ob_Id = 1 AND ob_NumerSeryjny IS NOT NULL AND ob_NumerSeryjny!=''

SELECT md_Id FROM dok_MagDysp WHERE md_PozId = 1

SELECT COUNT(ob_NumerSeryjny) AS IleSprzedazyzDostaw FROM dok_Pozycja LEFT JOIN dok__Dokument ON ISNULL(ob_DokHanId, ob_DokMagId) = dok_Id WHERE ISNULL(ob_NumerSeryjny,'')<>'' AND dok_Id = 1

SELECT ?=kh_CzynnyPodatnikVAT FROM kh__Kontrahent WHERE kh_Id=1

SELECT ?=kh_Akcyza FROM kh__Kontrahent WHERE kh_Id=1

SELECT vat_Nazwa, vat_Symbol, vat_Stawka, vat_Pozycja FROM sl_StawkaVat WHERE vat_id = 1

SELECT vt_VatId, vt_VatProc, vt_WartNetto, vt_WartVat, vt_WartBrutto FROM dok_vat WITH(INDEX(IX_dok_Vat)) WHERE vt_dokid = 1

SELECT tw__Towar.* , NULL AS Cena, NULL AS CenaNetto, NULL AS CenaBrutto , sl_Rabat.rt_Procent AS Rabat, vat_Id, vat_Stawka, tw_JednMiarySprz AS jm , NULL as tw_DataWaznosci , flg_Numer, flg_Text, flw_Komentarz FROM tw__Towar LEFT JOIN sl_Rabat ON sl_Rabat.rt_Id = tw__Towar.tw_IdRabat LEFT JOIN sl_StawkaVat ON vat_id = tw__Towar.tw_IdVatSp LEFT JOIN fl_Wartosc ON fl_Wartosc.flw_IdObiektu = tw__Towar.tw_Id AND fl_Wartosc.flw_IdGrupyFlag = 1 LEFT JOIN fl__Flagi ON fl__Flagi.flg_Id = fl_Wartosc.flw_IdFlagi WHERE tw_id = 1

SELECT tw__Towar.* , NULL AS Cena, NULL AS CenaNetto, NULL AS CenaBrutto , 0 AS Rabat, vat_Id, vat_Stawka, tw_JednMiaryZak AS jm , GetDate()+tw_DniWaznosc as tw_DataWaznosci , flg_Numer, flg_Text, flw_Komentarz FROM tw__Towar LEFT JOIN sl_StawkaVat ON vat_id = tw__Towar.tw_IdVatZak LEFT JOIN fl_Wartosc ON fl_Wartosc.flw_IdObiektu = tw__Towar.tw_Id AND fl_Wartosc.flw_IdGrupyFlag = 1 LEFT JOIN fl__Flagi ON fl__Flagi.flg_Id = fl_Wartosc.flw_IdFlagi WHERE tw_id = 1

SELECT * FROM pw_Pole JOIN pw_RelacjaDokDef ON pwr_IdPwp = pwp_Id WHERE pwp_TypObiektu= 1 AND pwr_IdDokDef= 1 AND pwr_Dostepne= 1

execute sp_executesql N'SELECT x, tw_Akcyza AS ob_TowAkcyza, tw_AkcyzaZaznacz AS ob_TowAkcyzaZaznacz, tw_AkcyzaKwota AS ob_TowAkcyzaKwota,  tw_OdwrotneObciazenie AS ob_TowOdwrotneObciazenie, tw_ProgKwotowyOO AS ob_TowProgKwotowyOO FROM dok_Pozycja JOIN dok__Dokument ON ISNULL(ob_DokHanId, ob_DokMagId) = dok_Id AND dok_Typ <> 1  AND dok_Status<>1 LEFT JOIN tw__Towar ON ob_TowId=tw_Id WHERE ob_DoId=@doid ORDER BY dok_DataWyst ASC, ob_Id ASC',  N'@doid int', @doid = 1

SELECT tw_Akcyza, tw_AkcyzaZaznacz, tw_AkcyzaKwota FROM tw__Towar WHERE tw_Id = 1

SELECT tw_OdwrotneObciazenie, tw_ProgKwotowyOO FROM tw__Towar WHERE tw_Id = 1

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_CenyTyp, ob_PrzyczynaKorektyId FROM dok_Pozycja p LEFT JOIN dok__Dokument d ON ob_DokMagId=dok_Id WHERE ob_DokMagId = 1

SELECT * FROM pw_Dane WHERE 1 = 0

SELECT * FROM pw_Dane WHERE pwd_IdObiektu=1 AND pwd_TypObiektu IN (1,1,1)

SELECT * FROM pw_Dane WHERE pwd_IdObiektu=1 AND pwd_TypObiektu=1

SELECT * FROM pw_Pole WHERE pwp_TypObiektu = 1

SELECT * FROM qx_Atrybut WHERE 1 = 0 ORDER BY qxa_Nazwa ASC

SELECT * FROM qx_Atrybut WHERE qxa_IdObiektu=1 and qxa_idObiektuQx=1 ORDER BY qxa_Nazwa ASC

SELECT * FROM x_Tabela WHERE x_Kolumna IN (SELECT ob_Id FROM dok_Pozycja WHERE ob_DokHanId = 1)

SELECT TOP 1
	? = CASE 1
		WHEN 0 THEN wk_Zakup
		WHEN 1 THEN wk_Sredni
		WHEN 2 THEN wk_Sprzedaz
		ELSE wk_Sredni
	END,
	? = wl_LiczbaJednostek,
	? = wk_Data,
	? = wtk_IdBanku
FROM tw_Parametr, sl_WalutaKurs, sl_Waluta, sl_WalutaTabelaKursow
	WHERE wk_IdWaluty = wl_Id AND wl_Symbol = twp_WalutaCeny1
	AND wk_IdTabeli = wtk_ID
	AND wk_Data<=1 ORDER BY wk_Data DESC, wk_Id DESC

SELECT ?=kh_OdbDet FROM kh__Kontrahent WHERE kh_Id=1

SELECT ?=kh_MetodaKasowa FROM kh__Kontrahent WHERE kh_Id=1

SELECT ? = dok_Status FROM dok__dokument WHERE dok_DoDokId = ? AND dok_Typ IN (35,36) AND dok_Status <> 1

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_Id = ? AND dok_Typ IN (10,11) AND dok_Podtyp <> 1 AND dok_Status <> 1

SELECT ? = MIN(dok_NrPelny), ? = COUNT(dok_Id) FROM dok__dokument WHERE dok_DoDokId = ? AND dok_Typ IN (35,36) AND dok_Status <> 1

SELECT vt_id, vt_dokid, vt_VatId, vt_VatProc, vt_WartNetto, vt_WartVat, vt_WartBrutto FROM dok_vat WITH(INDEX(IX_dok_Vat)) WHERE vt_dokid = 1

SELECT ? = mr_SeriaId FROM dok_MagRuch WHERE mr_PozId = 1

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_CenyTyp, ob_PrzyczynaKorektyId FROM dok_Pozycja p, dok__Dokument d WHERE 1=0

SELECT vat_Id FROM sl_StawkaVAT WHERE vat_Symbol = 'npo' AND vat_CzyWidoczna = 1

SELECT ob_Id, ob_DokHanLp, ob_dokMagLp, ob_Ilosc+ISNULL( (SELECT SUM(s.ob_znak*s.ob_Ilosc) FROM dok_Pozycja s WHERE s.ob_DoId = p.ob_Id),0), ob_cenabrutto, ob_CenaMag, ob_Rabat, ob_Jm, ob_VatId, ob_towId, ob_Opis, ob_Znak, ob_CenaNetto, ob_CenaWaluta, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc FROM dok_pozycja p WHERE p.x_Kolumna = 1 ORDER BY p.x_Kolumna ASC

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNabycia, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNabycia, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_CenyTyp, ob_PrzyczynaKorektyId FROM dok_Pozycja p LEFT JOIN dok__Dokument d ON ob_DokHanId=dok_Id WHERE ob_DokHanId = 1

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNabycia, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNabycia, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_CenyTyp, ob_PrzyczynaKorektyId FROM dok_Pozycja p, dok__Dokument d WHERE 1=0

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNabycia, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNabycia, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_CenyTyp, ob_PrzyczynaKorektyId FROM dok_Pozycja p LEFT JOIN dok__Dokument d ON ISNULL(ob_DokHanId, ob_DokMagId)=dok_Id WHERE ob_Id = 1

IF object_id('tempdb..#tmp_EgzTowTemp') IS NOT NULL  DROP TABLE #tmp_EgzTowTemp CREATE TABLE #tmp_EgzTowTemp (  [tmtw_TowId] [int] NOT NULL )

CREATE INDEX [IX_tmp_EgzTowTemp] ON #tmp_EgzTowTemp([tmtw_TowId])

INSERT INTO #tmp_EgzTowTemp (tmtw_TowId) VALUES (1)

SELECT tw_Nazwa, tw_Pkwiu, tw_Symbol, tw_DostSymbol, tw_Opis, tw_Objetosc, tw_Masa, tw_IdGrupa, tw_Akcyza, tw_AkcyzaZaznacz, tw_AkcyzaKwota, tw_OdwrotneObciazenie, tw_ProgKwotowyOO, tw_Id FROM dbo.tw__Towar   INNER JOIN #tmp_EgzTowTemp ON tw_Id = tmtw_TowId

execute sp_executesql N'SELECT  tw_Nazwa, tw_Pkwiu, tw_Symbol, tw_DostSymbol, tw_Opis, tw_Objetosc, tw_Masa, tw_IdGrupa, tw_Akcyza, tw_AkcyzaZaznacz, tw_AkcyzaKwota, tw_OdwrotneObciazenie, tw_ProgKwotowyOO FROM tw__Towar WHERE tw_id = @twid',  N'@twid int', @twid = 1

SELECT md_Id, SUM(md_Ilosc) AS Ilosc FROM dok_MagDysp WHERE md_PozId = 1 GROUP BY md_Id

SELECT TOP 1 ?=ISNULL(ob_CenaNabycia,CAST(0.0 AS MONEY))  FROM dok_Pozycja   LEFT JOIN dok__Dokument ON ob_DokHanId=dok_Id  WHERE dok_Typ=62 AND ob_TowId=1  ORDER BY dok_DataWyst DESC

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNabycia, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNabycia, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_CenyTyp, ob_PrzyczynaKorektyId FROM dok_Pozycja p LEFT JOIN dok__Dokument d ON ISNULL(p.ob_DokHanId, p.ob_DokMagId)=d.dok_Id WHERE p.ob_id in (SELECT k.ob_doid FROM dok_pozycja k WHERE k.ob_doid = p.ob_id and k.ob_dokhanid = 1)

SELECT b.op_IdRachunku, b.op_IdRachunkuHist, b.op_Data, b.op_WartoscWaluta, 	b.op_IdKategorii, b.op_Wystawil, b.op_SplataWaluta, b.op_Gotowkowa, b.op_IdRachObiekt, b.op_IdRachObiektHist, 	b.op_IdWaluty, b.op_Kurs, b.op_LiczbaJednostek, b.op_RodzajKursu, b.op_DataKursu, b.op_IdBanku FROM vwFinanseOperacjaBankowa AS b 	INNER JOIN nz_FinanseSplata AS s ON b.op_Id = s.nzs_IdSplaty AND b.op_Podtyp = 1 		LEFT JOIN nz__Finanse AS f ON s.nzs_IdDlugu = f.nzf_Id WHERE f.nzf_IdDokumentAuto = 1

SELECT dks_IdKasy, dks_Data, dks_Numer,
dks_WartoscWaluta, dks_NumerPelny, dks_IdKategorii, dks_Odebral, dks_SplataWaluta,
dks_IdWaluty, dks_Kurs, dks_LiczbaJednostek, dks_RodzajKursu, dks_DataKursu, dks_IdBanku
FROM vwFinanseDokumentKasowy
WHERE dks_IdDokumentAuto = 1

SELECT ?=rb_Id FROM rb__RachBankowy WHERE rb_Podstawowy=1 AND rb_TypObiektu=1 AND rb_Status<>'U' AND rb_IdObiektu=1

SELECT ?=rb_Id FROM rb__RachBankowy WHERE rb_Id=1 AND rb_TypObiektu=1 AND rb_Status<>'U' AND rb_IdObiektu=1

select ? = ks_Id from vwp_dks_Kasa where ks_Glowna = 1

select ? = min(ks_Id) from vwp_dks_Kasa

SELECT rb_Nazwa, rb_Bank, rb_IdWaluty FROM rb__RachBankowy WHERE rb_Id=1

select twp_StalaCena1, twp_StalaCena2, twp_StalaCena3, twp_StalaCena4, twp_StalaCena5
, twp_StalaCena6, twp_StalaCena7, twp_StalaCena8, twp_StalaCena9, twp_StalaCena10
, twp_KursCeny1, twp_KursCeny2, twp_KursCeny3, twp_KursCeny4, twp_KursCeny5
, twp_KursCeny6, twp_KursCeny7, twp_KursCeny8, twp_KursCeny9, twp_KursCeny10
from tw_Parametr

select dok.ob_TowId
		, dok.ob_Id
 		, dok.ob_CenaNetto + ISNULL(PZ.ob_CenaNetto, 0) as ob_CenaNetto
 		, (dok.ob_Znak * dok.ob_Ilosc + ISNULL(PZ.ob_Znak * PZ.ob_Ilosc, 0 )) as ob_Ilosc
 		, (dok.ob_Znak * dok.ob_IloscMag + ISNULL(PZ.ob_Znak * PZ.ob_IloscMag, 0 )) as ob_IloscMag
 		, dok.ob_Rabat as ob_Rabat
 		, tc_CenaNetto0
		, tc_CenaNetto1 , tc_CenaNetto2, tc_CenaNetto3, tc_CenaNetto4, tc_CenaNetto5
		, tc_CenaNetto6, tc_CenaNetto7,	tc_CenaNetto8, tc_CenaNetto9, tc_CenaNetto10
		, tc_CenaBrutto1 , tc_CenaBrutto2, tc_CenaBrutto3, tc_CenaBrutto4, tc_CenaBrutto5
		, tc_CenaBrutto6, tc_CenaBrutto7,	tc_CenaBrutto8, tc_CenaBrutto9, tc_CenaBrutto10
		, tc_Zysk1, tc_Zysk2, tc_Zysk3, tc_Zysk4, tc_Zysk5, tc_Zysk6, tc_Zysk7, tc_Zysk8, tc_Zysk9, tc_Zysk10
		, tc_Narzut1, tc_Narzut2, tc_Narzut3, tc_Narzut4, tc_Narzut5, tc_Narzut6, tc_Narzut7, tc_Narzut8
		, tc_Narzut9, tc_Narzut10
		, tc_Marza1, tc_Marza2, tc_Marza3, tc_Marza4, tc_Marza5, tc_Marza6, tc_Marza7, tc_Marza8, tc_Marza9, tc_Marza10
		, tc_IdWaluta1, tc_IdWaluta2, tc_IdWaluta3, tc_IdWaluta4, tc_IdWaluta5, tc_IdWaluta6
		, tc_IdWaluta7, tc_IdWaluta8, tc_IdWaluta9, tc_IdWaluta10
		, tc_KursWaluty1, tc_KursWaluty2, tc_KursWaluty3, tc_KursWaluty4, tc_KursWaluty5
		, tc_KursWaluty6, tc_KursWaluty7, tc_KursWaluty8, tc_KursWaluty9, tc_KursWaluty10
		, vat_Stawka
 from dok_Pozycja dok
 left join dok_Pozycja PZ on PZ.ob_Id =  dok.ob_DoId
 left join tw__Towar on dok.ob_TowId = tw_Id
 left join tw_Cena on dok.ob_TowId = tc_Id
 left join sl_StawkaVAT on tw_IdVatSp =vat_Id
 left join
 (
 		select dok.ob_TowId as TwIdMaxCena
 				, MAX( dok.ob_CenaNetto + ISNULL(PZ.ob_CenaNetto, 0) ) as MaxCenaTw
 		from dok_Pozycja dok
 		left join dok_Pozycja PZ on PZ.ob_Id =  dok.ob_DoId
 		where dok.x_Kolumna = 1 and dok.ob_TowId is not null
 		group by dok.ob_TowId
  ) as maxCena on TwIdMaxCena = dok.ob_TowId
 where dok.x_Kolumna = 1 and dok.ob_TowId is not null
 and dok.ob_CenaNetto + ISNULL(PZ.ob_CenaNetto, 0) = MaxCenaTw

select ? = 1 where exists( select * from dok_magruch where mr_pozid = ? and mr_ilosc!=mr_pozostalo)

SELECT ? = 1 WHERE EXISTS( SELECT * FROM (SELECT f.fwp_PozId, g.fwn_Status, g.fwn_KontrolaTyp 	FROM dbo.dfw_Pozycja AS f 		LEFT JOIN dbo.dfw__FakturyWewnetrzne AS g ON f.fwp_IdFaktWewn = g.fwn_Id 	WHERE f.fwp_PozId IS NOT NULL UNION SELECT p.ob_DoId, g.fwn_Status, g.fwn_KontrolaTyp 	FROM dbo.dok_Pozycja AS p 		LEFT JOIN dbo.dfw_Pozycja AS f ON p.ob_Id = f.fwp_PozId 			LEFT JOIN dbo.dfw__FakturyWewnetrzne AS g ON f.fwp_IdFaktWewn = g.fwn_Id 	WHERE p.ob_DoId IS NOT NULL AND f.fwp_PozId IS NOT NULL UNION SELECT p.ob_Id, g.fwn_Status, g.fwn_KontrolaTyp 	FROM dbo.dok_Pozycja AS p 		LEFT JOIN dbo.dfw_Pozycja AS f ON p.ob_DoId = f.fwp_PozId 			LEFT JOIN dbo.dfw__FakturyWewnetrzne AS g ON f.fwp_IdFaktWewn = g.fwn_Id 	WHERE p.ob_DoId IS NOT NULL AND f.fwp_PozId IS NOT NULL UNION SELECT r.ob_Id, g.fwn_Status, g.fwn_KontrolaTyp 	FROM dbo.dok_Pozycja AS r 		LEFT JOIN dbo.dok_Pozycja AS p ON r.ob_DoId = p.ob_DoId 			LEFT JOIN dbo.dfw_Pozycja AS f ON p.ob_Id = f.fwp_PozId 				LEFT JOIN dbo.dfw__FakturyWewnetrzne AS g ON f.fwp_IdFaktWewn = g.fwn_Id 	WHERE p.ob_DoId IS NOT NULL AND f.fwp_PozId IS NOT NULL) AS a WHERE a.fwp_PozId = ? AND a.fwn_Status = 1 AND a.fwn_KontrolaTyp = 1 )

SELECT tw_Cena.tc_Cenax1 AS Cena, tw_Cena.tc_CenaNetto1 AS CenaNetto FROM tw_Cena WHERE tw_Cena.tc_IdTowar = 1

SELECT ?=ob_CenaWaluta, ?=ob_CenaNetto, ?=ob_CenaBrutto, ?=dok_Waluta, ?=dok_WalutaKurs, ?=dok_WalutaLiczbaJednostek, ?=dok_CenyTyp, ?=ob_AkcyzaKwota, ?=ob_AkcyzaWartosc, ?=dbo.fnTavMulDiv(ob_AkcyzaKwota, dok_WalutaKurs, dok_WalutaLiczbaJednostek, 2), ?=dbo.fnTavMulDiv(ob_AkcyzaWartosc, dok_WalutaKurs, dok_WalutaLiczbaJednostek, 2) FROM dok_Pozycja LEFT JOIN dok__Dokument ON ob_DokMagId=dok_Id WHERE ob_Id=?

SELECT ?=MIN(st_Stan/kpl_Liczba), ?=MAX(st_StanRez)
FROM tw_Komplet
 JOIN tw_Stan ON st_TowId = kpl_IdSkladnik
  JOIN tw__towar ON tw_Id = st_TowId
WHERE kpl_IdKomplet = ? AND st_MagId = ? AND tw_Rodzaj<>2

SELECT ? = tw_idGrupa FROM tw__towar WHERE tw_Id = ?

SELECT ? = ob_WartNabycia FROM dok_Pozycja WHERE ob_id = 1

SELECT ? = (ob_IloscMag - ISNULL( (SELECT SUM(s.ob_IloscMag) FROM dok_Pozycja s WHERE s.ob_id<>1 and s.ob_DoId = p.ob_Id),0)) FROM dok_pozycja p WHERE p.ob_id = 1

select top 1 ? = ( tw_DodawalnyDoZW) from tw__Towar where tw_Id = 1

select fod_Id from fo_ObiektDefinicja where fod_PolaWlasneTyp = 1

SELECT ? = rb_Id FROM rb__RachBankowy WHERE rb_TypObiektu = 1 AND rb_Id = 1

SELECT krt_Kod FROM sl_KodRodzajuTransakcji WHERE krt_Kod = 1

SELECT dd_IdParTyp FROM dok_DokumentDefiniowalny WHERE dd_Id = 1

SELECT ?= wl_LiczbaJednostek FROM sl_Waluta WHERE wl_Symbol = (SELECT TOP 1 twp_WalutaCeny1 FROM tw_Parametr)

select ? = fp_Termin from sl_FormaPlatnosci where fp_id = 1

select ? = dok_MagId from dok__Dokument where dok_Id = 1

select ? = dok_Typ from dok__Dokument where dok_Id = 1

SELECT ? = CASE WHEN EXISTS (SELECT zlpz_Id FROM zlp__Zlecenie WHERE zlpz_Id = 1) THEN 1 ELSE 0 END

SELECT ? = CASE WHEN EXISTS (SELECT akc_Id FROM sl_ZwolnienieZAkcyzy WHERE akc_Id = 1) THEN 1 ELSE 0 END

SELECT ?=nzf_Id FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 AND nzf_Typ IN (1, 1)

DECLARE @TowId INT DECLARE @MagId INT DECLARE @Data DATETIME  SET @TowId = 1 SET @MagId = 1 SET @Data = 1   SELECT r.mr_id,   ISNULL( u.uz_Imie+' ', '' )+u.uz_Nazwisko uz_Nazwisko, ps.ss_hid, d.md_Czas, 	m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg, 	p.ob_NumerSeryjny, p.ob_opis, p.ob_termin, 	d.md_Ilosc, 	t.tw_JednMiary, 	(SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC) _CenaMag, 	d.md_ilosc * (SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC) _WartMag FROM dok_MagDysp d   JOIN dok_MagRuch r ON r.mr_Id = d.md_Id   JOIN tw__towar t ON t.tw_Id = r.mr_TowId 	JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId 	JOIN dok_Pozycja p ON p.ob_Id = s.mr_PozId 	LEFT JOIN dok__Dokument m ON m.dok_Id =p.ob_DokMagId 	LEFT JOIN dok__Dokument h ON h.dok_Id = p.ob_DokHanId 	LEFT JOIN pd_Sesja ps ON ps.ss_spid = d.md_spid 	LEFT JOIN pd_Uzytkownik u ON u.uz_Id = ps.ss_uid WHERE r.mr_TowId = @TowId AND r.mr_MagId = @MagId

DECLARE @PozId INT DECLARE @Data DATETIME  SET @PozId = 1 SET @Data = 1   SELECT r.mr_id,   m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg, 	p.ob_NumerSeryjny, p.ob_opis, p.ob_termin,   r.mr_pozostalo + ISNULL(z.md_Ilosc,0) AS _IloscNaMag,   ISNULL(z.md_Ilosc,0)-ISNULL(d.md_ilosc,0) AS _IloscZadysp,   r.mr_pozostalo, d.md_ilosc, 	t.tw_JednMiary, 	(SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC) _CenaMag, 	ROUND(d.md_ilosc * (SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC),2) _WartMag FROM dok_MagRuch r	JOIN tw__Towar t ON t.tw_Id = r.mr_TowId 	JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId 	LEFT JOIN dok_MagDysp d ON r.mr_Id = d.md_Id AND d.md_PozId = @PozId 	JOIN dok_Pozycja p ON s.mr_PozId = p.ob_Id 	JOIN dok__Dokument m ON p.ob_DokMagId = m.dok_Id 	LEFT JOIN dok__Dokument h ON p.ob_DokHanId = h.dok_Id 	LEFT JOIN (SELECT i.md_id, SUM(i.md_ilosc) md_Ilosc FROM dok_MagDysp i GROUP BY i.md_id) z ON r.mr_Id = z.md_Id WHERE r.mr_Pozostalo+ISNULL(z.md_Ilosc,0)>0 AND r.mr_Data <= @Data

SELECT ? = CASE WHEN EXISTS (SELECT kat_Id FROM sl_Kategoria WHERE kat_Id = 1) THEN 1 ELSE 0 END

SELECT ? = CASE WHEN EXISTS (SELECT pkr_Id FROM sl_PrzyczynaKorekty WHERE pkr_Id = 1) THEN 1 ELSE 0 END

SELECT tw__Towar.* , CASE WHEN tc_CenaBrutto0 IS NULL OR NULLIF(tc_CenaBrutto0,0.0) IS NULL THEN dbo.fnTavMulDiv(tc_CenaNetto0,(100.0+vat_Stawka),100.0,2) ELSE tc_CenaBrutto0 END AS Cena , tw_Cena.tc_CenaNetto0 AS CenaNetto , CASE WHEN tc_CenaBrutto0 IS NULL OR NULLIF(tc_CenaBrutto0,0.0) IS NULL THEN dbo.fnTavMulDiv(tc_CenaNetto0,(100.0+vat_Stawka),100.0,2) ELSE tc_CenaBrutto0 END AS CenaBrutto , sl_Rabat.rt_Procent AS Rabat, vat_Id, vat_Stawka, tw_JednMiarySprz AS jm , NULL as tw_DataWaznosci , flg_Numer, flg_Text, flw_Komentarz FROM tw__Towar LEFT JOIN tw_Cena ON tw_Cena.tc_IdTowar = tw__Towar.tw_Id LEFT JOIN sl_Rabat ON sl_Rabat.rt_Id = tw__Towar.tw_IdRabat LEFT JOIN sl_StawkaVat ON vat_id = tw__Towar.tw_IdVatSp LEFT JOIN fl_Wartosc ON fl_Wartosc.flw_IdObiektu = tw__Towar.tw_Id AND fl_Wartosc.flw_IdGrupyFlag = 1 LEFT JOIN fl__Flagi ON fl__Flagi.flg_Id = fl_Wartosc.flw_IdFlagi WHERE tw_id = 1

SELECT tw__Towar.* , tw_Cena.tc_Cenax1 AS Cena, tw_Cena.tc_CenaNetto1 AS CenaNetto, tw_Cena.tc_CenaBrutto1 AS CenaBrutto , sl_Rabat.rt_Procent AS Rabat, vat_Id, vat_Stawka, tw_JednMiarySprz AS jm , NULL as tw_DataWaznosci , flg_Numer, flg_Text, flw_Komentarz FROM tw__Towar LEFT JOIN tw_Cena ON tw_Cena.tc_IdTowar = tw__Towar.tw_Id LEFT JOIN sl_Rabat ON sl_Rabat.rt_Id = tw__Towar.tw_IdRabat LEFT JOIN sl_StawkaVat ON vat_id = tw__Towar.tw_IdVatSp LEFT JOIN fl_Wartosc ON fl_Wartosc.flw_IdObiektu = tw__Towar.tw_Id AND fl_Wartosc.flw_IdGrupyFlag = 1 LEFT JOIN fl__Flagi ON fl__Flagi.flg_Id = fl_Wartosc.flw_IdFlagi WHERE tw_id = 1

SELECT tw__Towar.* , NULL AS Cena, NULL AS CenaNetto, NULL AS CenaBrutto , sl_Rabat.rt_Procent AS Rabat, vat_Id, vat_Stawka, tw_JednMiary AS jm , NULL as tw_DataWaznosci , flg_Numer, flg_Text, flw_Komentarz FROM tw__Towar LEFT JOIN sl_Rabat ON sl_Rabat.rt_Id = tw__Towar.tw_IdRabat LEFT JOIN sl_StawkaVat ON vat_id = tw__Towar.tw_IdVatSp LEFT JOIN fl_Wartosc ON fl_Wartosc.flw_IdObiektu = tw__Towar.tw_Id AND fl_Wartosc.flw_IdGrupyFlag = 1 LEFT JOIN fl__Flagi ON fl__Flagi.flg_Id = fl_Wartosc.flw_IdFlagi WHERE tw_id = 1

SELECT tw__Towar.* , tw_Cena.tc_Cenax1 AS Cena, tw_Cena.tc_CenaNetto1 AS CenaNetto, tw_Cena.tc_CenaBrutto1 AS CenaBrutto , sl_Rabat.rt_Procent AS Rabat, vat_Id, vat_Stawka, tw_JednMiary AS jm , NULL as tw_DataWaznosci , flg_Numer, flg_Text, flw_Komentarz FROM tw__Towar LEFT JOIN tw_Cena ON tw_Cena.tc_IdTowar = tw__Towar.tw_Id LEFT JOIN sl_Rabat ON sl_Rabat.rt_Id = tw__Towar.tw_IdRabat LEFT JOIN sl_StawkaVat ON vat_id = tw__Towar.tw_IdVatSp LEFT JOIN fl_Wartosc ON fl_Wartosc.flw_IdObiektu = tw__Towar.tw_Id AND fl_Wartosc.flw_IdGrupyFlag = 1 LEFT JOIN fl__Flagi ON fl__Flagi.flg_Id = fl_Wartosc.flw_IdFlagi WHERE tw_id = 1

SELECT NULL AS dok_Id, NULL AS dok_DataWyst, NULL AS dok_NrPelny, NULL AS mm_Klient, NULL AS dok_WartBrutto FROM dok__Dokument WHERE 1=0

SELECT dok_Id, dok_DataWyst, dok_NrPelny, ISNULL(adrh_nazwa,'') AS mm_Klient, dok_WartBrutto
FROM dok__Dokument
LEFT JOIN adr_historia ON dok_platnikAdreshid = adrh_id
WHERE dok_Id IN (1)

SELECT dok_Id, dok_DataWyst, dok_NrPelny, ISNULL(adrh_nazwa,'') AS mm_Klient, dok_WartBrutto
FROM dok__Dokument
INNER JOIN dok_PowiazanieFsdPA ON dok_Id = dfd_IdPA
LEFT JOIN adr_historia ON dok_platnikAdreshid = adrh_id
WHERE dfd_IdFS = 1
UNION
SELECT dok_Id, dok_DataWyst, dok_NrPelny, ISNULL(adrh_nazwa,'') AS mm_Klient, dok_WartBrutto
FROM dok__Dokument
LEFT JOIN adr_historia ON dok_platnikAdreshid = adrh_id
WHERE dok_Id = 1

DELETE FROM dok_PowiazanieFSdPA WHERE dfd_IdFS = 1

select ? = dok_NrPelny from dok__Dokument
where dok_dodokid = 1 and dok_typ = 1

select ? = dok_NrPelny from dok__Dokument
inner join dok_PowiazanieFSdPA on dok_Id = dfd_IdFS
where dfd_IdPA = 1 and dok_typ = 1

SELECT * FROM dok_PowiazanieFSdPA WHERE 1 = 0

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_CenyTyp, ob_PrzyczynaKorektyId FROM dok_Pozycja p LEFT JOIN dok__Dokument d ON ob_DokHanId=dok_Id WHERE ob_DokHanId = 1

SELECT ob_Id, SUM(ob_Ilosc) AS ob_Ilosc, SUM(ob_IloscMag) AS ob_IloscMag,
              SUM(ob_WartMag) AS ob_WartMag, SUM(ob_WartNetto) AS ob_WartNetto,
              SUM(ob_WartVat) AS ob_WartVat, SUM(ob_WartBrutto) AS ob_WartBrutto
				 ,  SUM( NULLIF(WartoscNaZWTowaruDodawalnegoObecnegoNaPA, 0) ) as WartoscNaZWTowaruDodawalnegoObecnegoNaPA
 FROM (
         SELECT
                CASE WHEN dok_Typ = 14 THEN dok_DoDokId ELSE dok_Id END AS dok_Id,
                CASE WHEN dok_Typ = 14 THEN ob_DoId ELSE ob_Id END AS ob_Id,
                CASE WHEN dok_Typ = 14 and tw_DodawalnyDoZW = 1 and p.ob_DoId is not NULL THEN 0 WHEN dok_Typ = 14 THEN ob_Ilosc * - 1 ELSE ob_Ilosc END AS ob_Ilosc,
                CASE WHEN dok_Typ = 14 and tw_DodawalnyDoZW = 1 and p.ob_DoId is not NULL THEN 0 WHEN dok_Typ = 14 THEN ob_IloscMag * - 1 ELSE ob_IloscMag END AS ob_IloscMag,
                CASE WHEN dok_Typ = 14 and tw_DodawalnyDoZW = 1 and p.ob_DoId is not NULL THEN 0 WHEN dok_Typ = 14 THEN ob_WartMag * - 1 ELSE ob_WartMag END AS ob_WartMag,
                CASE WHEN dok_Typ = 14 and tw_DodawalnyDoZW = 1 and p.ob_DoId is not NULL THEN 0 WHEN dok_Typ = 14 THEN ob_WartNetto * - 1 ELSE ob_WartNetto END AS ob_WartNetto,
                CASE WHEN dok_Typ = 14 and tw_DodawalnyDoZW = 1 and p.ob_DoId is not NULL THEN 0 WHEN dok_Typ = 14 THEN ob_WartVat * - 1 ELSE ob_WartVat END AS ob_WartVat,
                CASE WHEN dok_Typ = 14 and tw_DodawalnyDoZW = 1 and p.ob_DoId is not NULL THEN 0 WHEN dok_Typ = 14 THEN ob_WartBrutto * - 1 ELSE ob_WartBrutto END AS ob_WartBrutto
				  , CASE WHEN dok_Typ = 14 and tw_DodawalnyDoZW = 1 and p.ob_DoId is not NULL THEN ob_WartBrutto ELSE 0 END as WartoscNaZWTowaruDodawalnegoObecnegoNaPA
          FROM dok_Pozycja p
          JOIN dok__Dokument ON ob_DokHanId=dok_Id
                                AND dok_Typ IN ( 14,21 )
			LEFT JOIN tw__Towar as tw on p.ob_TowId = tw_Id
 ) AS Temp
 WHERE dok_Id = 1
 GROUP BY ob_Id

UPDATE dok__Dokument SET dok_StatusEx = dok_StatusEx | 1 WHERE dok_Id = 1 AND dok_Typ IN (15,16)

UPDATE dok__dokument SET dok_dodokid = 1, dok_dodoknrpelny = 'x', dok_dodokdatawyst = 1 WHERE dok_id = 1

UPDATE dok__dokument SET dok_dodokid = NULL, dok_dodoknrpelny = '', dok_dodokdatawyst = NULL WHERE dok_dodokid = 1 AND dok_Typ = 1 AND dok_Podtyp = 1

execute sp_executesql N'SELECT vt_VatId, MAX(vt_VatProc) AS vt_VatProc,  SUM(vt_WartNetto) AS vt_WartNetto, SUM(vt_WartVat) AS vt_WartVat, SUM(vt_WartBrutto) AS vt_WartBrutto,  SUM(vt_WartNettoPLN) AS vt_WartNettoPLN, SUM(vt_WartVatPLN) AS vt_WartVatPLN, SUM(vt_WartBruttoPLN) AS vt_WartBruttoPLN FROM dbo.fnSel_VATZaliczki(@zamid) GROUP BY vt_VatId HAVING SUM(vt_WartBrutto)<>0.0', N'@zamid int', @zamid = 1

UPDATE dok_MagDysp SET md_Id = md_DoId WHERE md_Id in (SELECT mr_Id FROM dok_MagRuch WHERE mr_PozId = md_PozId)

UPDATE dok_MagDysp SET md_DoId = NULL, md_DoIlosc=0

SELECT 	SUM(dok_wartmagp), SUM(dok_wartmagr), 	SUM(dok_WartOpZwr), SUM(dok_WartOpWyd), 	SUM(dok_warttwnetto), SUM(dok_warttwbrutto), 	SUM(dok_wartusnetto), SUM(dok_wartusbrutto) FROM dok__dokument WHERE dok_dodokid = 1 and dok_typ = 1

EXECUTE sp_executesql N'SELECT d.dok_Id, d.dok_Typ FROM dok__Dokument d JOIN dok__Dokument z ON d.dok_Id = z.dok_DoDokId WHERE z.dok_Id = @dokid', N'@dokid int', @dokid = 1

select ? = dok_NrPelny from dok__Dokument
where dok_dodokid = 1 and dok_typ = 1 and dok_Podtyp = 1 and dok_StatusEx=1

SELECT ob_TowId, ob_DokHanLp FROM dok_Pozycja
WHERE ob_TowRodzaj=1 AND ob_DokHanId=1

SELECT ? = dok_NrPelny FROM dok__Dokument
WHERE dok_DoDokId = 1 AND dok_Typ = 1 AND dok_Podtyp = 1

SELECT dok_Id FROM dok__Dokument
WHERE dok_DoDokId = 1 AND dok_Typ = 1

SELECT dok_Id FROM dok__Dokument WHERE dok_DoDokId=1 AND dok_Typ=1

select ob_TowId, COUNT( ob_id ) as mm_Liczba, SUM( ob_iloscmag ) as mm_Roznica, AVG(ob_cenamag) as mm_Cena, SUM(ob_iloscmag*ob_cenamag) as mm_Wart

SELECT grt_nazwa FROM sl_GrupaTw WHERE grt_Id=1

SELECT x_Kolumna, tw_Akcyza AS ob_TowAkcyza, tw_AkcyzaZaznacz AS ob_TowAkcyzaZaznacz, tw_AkcyzaKwota AS ob_TowAkcyzaKwota FROM x_Tabela LEFT JOIN tw__Towar ON ob_TowId=tw_Id WHERE ob_dokmagid = 1 and ob_iloscmag>0

DELETE FROM dok_MagDysp WHERE md_PozId = 1 AND md_Id NOT IN (SELECT mr_id FROM dok_MagRuch WHERE mr_PozId = 1)

UPDATE dok_MagDysp SET md_Id = md_DoId WHERE md_PozId = 1

execute sp_executesql N'SELECT r.mr_SeriaId, (SELECT TOP 1 mw_cena FROM vwDokMagWart w WHERE r.mr_seriaid = w.mw_seriaid ORDER BY w.mw_Data DESC, w.mw_pozid DESC) mw_Cena FROM dok_MagRuch r WHERE mr_id = mr_seriaid and mr_pozid = @pozid',  N'@pozid int', @pozid = 1

SELECT mr_Id, mr_DoId, mr_SeriaId, mr_PozId,
mr_TowId, mr_MagId, mr_Data, mr_Ilosc, mr_Pozostalo, mr_Cena, mr_Termin
FROM dok_MagRuch WHERE 1=0

UPDATE iw__Dokument SET iw_IdIWcRaport = NULL WHERE iw_IdIWcRaport = 1

SELECT TOP 1 ?=iwa_IdZb FROM iw_Powiazania WHERE iwa_IdCz=1

select tw_Symbol, tw_Nazwa, tw_Opis from tw__Towar where tw_Id = 1

SELECT ob_id, case when ob_iloscmag<0 then -ob_iloscmag else ob_iloscmag end, ob_cenamag, case when ob_wartmag<0 then -ob_wartmag else ob_wartmag end FROM dok_pozycja WHERE ob_dokmagid = 1 and ob_towid = 1

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_CenyTyp, ob_PrzyczynaKorektyId FROM dok_Pozycja p LEFT JOIN dok__Dokument d ON ISNULL(p.ob_DokHanId, p.ob_DokMagId)=d.dok_Id WHERE p.ob_id in (SELECT k.ob_doid FROM dok_pozycja k WHERE k.ob_doid = p.ob_id and k.ob_dokhanid = 1)

SELECT p.ob_Id, p.ob_DoId, p.ob_Znak, p.ob_Status, p.ob_DokHanId,
p.ob_DokMagId, p.ob_TowId, p.ob_TowRodzaj, p.ob_Opis, p.ob_DokHanLp,
p.ob_DokMagLp, p.ob_Ilosc, p.ob_IloscMag, p.ob_Jm, i.ob_CenaMag,
p.ob_CenaWaluta, p.ob_CenaNetto, p.ob_CenaBrutto, p.ob_Rabat, p.ob_WartMag,
p.ob_WartNetto, p.ob_WartVat, p.ob_WartBrutto, p.ob_VatId, p.ob_VatProc,
p.ob_Termin, p.ob_MagId, p.ob_NumerSeryjny, p.ob_KategoriaId,
p.ob_Akcyza, p.ob_AkcyzaKwota, p.ob_AkcyzaWartosc,
d.dok_Waluta, d.dok_WalutaKurs, d.dok_WalutaLiczbaJednostek, d.dok_CenyTyp, p.ob_PrzyczynaKorektyId
FROM dok_Pozycja p
 LEFT JOIN dok__Dokument d ON ISNULL(p.ob_DokHanId, p.ob_DokMagId)=d.dok_Id
 LEFT JOIN dok_Pozycja i ON
  p.ob_TowId=i.ob_TowId AND p.ob_DokHanLp=i.ob_DokHanLp AND
  i.ob_DokHanId =
  (SELECT TOP 1 MAX(dfd_IdPA) AS dok_PAId FROM dok_PowiazanieFSdPA
    WHERE dfd_IdFS = 1 AND dfd_Typ = 21
    GROUP BY dfd_IdFS
    HAVING COUNT(dfd_IdFS)=1)
WHERE p.ob_DokHanId = 1

SELECT d.dok_Id, d.dok_NrPelny, d.dok_Typ, d.dok_Podtyp FROM dok__Dokument d WHERE d.dok_DoDokId=1 AND d.dok_Typ=1 AND d.dok_Podtyp=1

SELECT d.dok_Id, d.dok_NrPelny, d.dok_Typ, d.dok_Podtyp FROM dok__Dokument d  LEFT JOIN dok__Dokument z ON d.dok_DoDokId=z.dok_DoDokId WHERE z.dok_Id=1 AND d.dok_Typ=2 AND d.dok_Podtyp=5 ORDER BY d.dok_Id DESC

SELECT d.dok_Id, d.dok_NrPelny, d.dok_Typ, d.dok_Podtyp FROM dok__Dokument d  LEFT JOIN dok__Dokument z ON d.dok_DoDokId=z.dok_DoDokId WHERE z.dok_Id=1 AND d.dok_Typ<>1 ORDER BY d.dok_Id DESC

SELECT  ? = ISNULL(SUM(dbo.fnSel_CenaSeriiPozycji(mr_SeriaId,mr_Data,mr_PozId)*mr_Ilosc),0) FROM dok_MagRuch WHERE mr_PozId = 1

DECLARE @PozId INT, @Data	DATETIME, @PozNewId INT SET @PozId = 1 SET @Data = 1 SET @PozNewId = 1 INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) 	SELECT r.mr_DoId, @PozNewId, @@spid, 1, GetDate(), r.mr_Id, r.mr_Ilosc FROM dok_MagRuch r 		LEFT JOIN dok_MagRuch s ON r.mr_DoId=s.mr_Id 	WHERE r.mr_DoId NOT IN (SELECT d.md_Id FROM dok_MagDysp d WHERE d.md_PozId = @PozId) 		AND r.mr_pozid = @PozId AND s.mr_Data<=@Data

DECLARE @PozId INT, @Data	DATETIME, @PozNewId INT SET @PozId = 1 SET @Data = 1 SET @PozNewId = 1 INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) 	SELECT r.mr_DoId, @PozNewId, @@spid, r.mr_Pozostalo, GetDate(), r.mr_Id, r.mr_Ilosc FROM dok_MagRuch r 		LEFT JOIN dok_MagRuch s ON r.mr_DoId=s.mr_Id 	WHERE r.mr_DoId NOT IN (SELECT d.md_Id FROM dok_MagDysp d WHERE d.md_PozId = @PozId) 		AND r.mr_pozid = @PozId AND s.mr_Data<=@Data

DECLARE @PozId INT, @Data	DATETIME SET @PozId = 1 SET @Data = 1 IF EXISTS(SELECT d.md_Id FROM dok_MagDysp d WHERE d.md_PozId = @PozId)  UPDATE dok_MagDysp    SET md_ilosc = md_ilosc + mr_Ilosc, md_czas = GETDATE(), md_DoId = mr_Id, md_DoIlosc = md_DoIlosc + mr_Ilosc   FROM (    SELECT r.mr_Id, r.mr_DoId, r.mr_PozId, r.mr_Ilosc     FROM dok_MagRuch r      LEFT JOIN dok_MagRuch s ON r.mr_DoId=s.mr_Id     WHERE r.mr_Id NOT IN (SELECT d.md_DoId FROM dok_MagDysp d WHERE d.md_PozId = @PozId)      AND r.mr_pozid = @PozId AND s.mr_Data<=@Data AND r.mr_MagId IS NULL   ) AS a WHERE md_Id = mr_DoId AND md_PozId = mr_PozId ELSE INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) 	SELECT r.mr_DoId, r.mr_PozId, @@spid, r.mr_Ilosc, GetDate(), r.mr_Id, r.mr_Ilosc FROM dok_MagRuch r 		LEFT JOIN dok_MagRuch s ON r.mr_DoId=s.mr_Id 	WHERE r.mr_DoId NOT IN (SELECT d.md_Id FROM dok_MagDysp d WHERE d.md_PozId = @PozId) 		AND r.mr_pozid = @PozId AND s.mr_Data<=@Data AND r.mr_MagId IS NULL

SELECT dok_NaliczajFundusze FROM dok__Dokument WHERE dok_Id = 1

SELECT r.mr_SeriaId, (SELECT TOP 1 mw_cena FROM vwDokMagWart w WHERE r.mr_seriaid = w.mw_seriaid ORDER BY w.mw_Data DESC, w.mw_pozid DESC) mw_Cena FROM dok_MagRuch r WHERE mr_id = mr_seriaid and mr_pozid = @pozid

UPDATE dok_MagRuch SET mr_MagId = ? WHERE mr_PozId = ?

SELECT ?= wl_LiczbaJednostek FROM sl_Waluta WHERE wl_Symbol = 'x'

DELETE FROM dok_PowiazanieFSdPA WHERE dfd_IdPA = 1

SELECT ? = dok_NrPelny FROM dok__Dokument
WHERE dok_DoDokId = 1 AND dok_Typ = 1

SELECT ? = kh_CzynnyPodatnikVAT FROM kh__Kontrahent WHERE kh_Id=1

select ?=dok_NrPelny from dok__Dokument where dok_DoDokId = ? and dok_Typ = 16 and dok_Podtyp = 0

execute sp_executesql N'SELECT r.mr_SeriaId FROM dok_MagRuch r WHERE mr_id = mr_seriaid and mr_pozid = @pozid',  N'@pozid int', @pozid = 1

SELECT kh_WzwIdWZ AS kh_WzwId FROM kh__Kontrahent WHERE kh_Id = 1

SELECT kh_WzwIdWZVAT AS kh_WzwId FROM kh__Kontrahent WHERE kh_Id = 1

SELECT kpl_IdSkladnik, kpl_liczba FROM tw_Komplet WHERE kpl_IdKomplet = 1

select 'brak podstawowego dostawcy', tw_nazwa from tw__towar where tw_id = 1

select adr_nazwa, tw_nazwa from tw__towar, adr__ewid where adr_typadresu = 1 and adr_idobiektu = 1 and tw_id = 1

select ? = nzf_NumerPelny from nz__Finanse
where nzf_IdDokumentAuto = 1

select ? = dok_NrPelny from dok__Dokument
where dok_dodokid = 1 and dok_typ = 1 and dok_Podtyp = 1

SELECT ? = dok_NrPelny FROM dok__Dokument
WHERE dok_DoDokId = 1 AND dok_Typ = 1 AND dok_Podtyp IN (1,1)

SELECT ?=d.dok_NrPelny FROM dok__Dokument AS d  LEFT JOIN dok__Dokument AS k ON d.dok_Id=k.dok_DoDokId AND k.dok_Typ=1 AND k.dok_Podtyp=1 WHERE d.dok_DoDokId=1 AND d.dok_Typ=1 AND d.dok_Podtyp=1 AND k.dok_Id IS NULL

UPDATE dok__Dokument  SET dok_DoDokid = NULL, dok_DoDokDataWyst = NULL, dok_DoDokNrPelny = ''  WHERE dok_DoDokId = 1 AND dok_Typ = 1

EXECUTE sp_executesql N'SELECT TOP 1 dok_Id  FROM dok__Dokument WHERE dok_DoDokId = @dokid AND dok_Typ = 1 AND dok_Podtyp = 1 ORDER BY dok_Id DESC', N'@dokid int', @dokid = 1

SELECT ob_Id,  ob_DokHanLp,  ob_Ilosc - ISNULL( (SELECT SUM(s.ob_Ilosc) FROM dok_Pozycja s WHERE s.ob_DoId = p.ob_Id),0),  ob_cenabrutto,  ob_CenaMag,  ob_Rabat,  ob_Jm, ob_VatId,  ob_towId,  ob_Opis,  ob_Znak,  ob_CenaNetto, ob_TowRodzaj, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc FROM dok_pozycja p WHERE p.ob_dokhanid = 1 ORDER BY ob_DokHanLp ASC

select top 1 tw_DodawalnyDoZW from tw__Towar where tw_Id = 1

select ? = count( ob_Id )
	from dok_Pozycja
	where ob_TowId = 1 and ob_DokHanId = 1

SELECT wz.ob_Id, wz.ob_DokMagLp, p.ob_DokMagLp AS ob_Lp FROM dok_Pozycja wz LEFT JOIN dok_Pozycja p ON wz.ob_Id = p.ob_DoId WHERE wz.ob_Id

SELECT wz.ob_Id, wz.ob_DokMagLp, p.ob_DokMagLp AS ob_Lp FROM dok_Pozycja wz LEFT JOIN dok_Pozycja p ON wz.ob_Id = p.ob_DoId WHERE 0=1

SELECT ob_Id, ob_DokMagLp, ob_Ilosc - ISNULL( (SELECT SUM(s.ob_Ilosc) FROM dok_Pozycja s WHERE s.ob_DoId = p.ob_Id),0), ob_CenaNetto, ob_CenaMag, ob_Rabat, ob_Jm, ob_VatId FROM dok_pozycja p WHERE p.ob_towid = 1 AND p.ob_DokMagId = 1 ORDER BY ob_DokMagLp ASC

select k.uko_id, k.uko_nazwa, k.uko_Komputer from uf_sterownik s
join uf_Urzadzenie u on s.ust_id = u.uur_idsterownik
join uf_konfiguracja k on u.uur_id = uko_idurzadzenie
where k.uko_usunieta != 1 and s.ust_typ = 1
and ( ust_Stanowisko='x' or uko_Siec=1)

SELECT dok_Id, dok_NrPelnyOryg FROM dok__Dokument WHERE dok_Id<>1 AND dok_PlatnikId=1 AND dok_NrPelnyOryg='x' AND dok_Typ=1 AND dok_Podtyp=1

SELECT dok_Id, dok_NrPelny FROM dok__Dokument WHERE dok_Id<>1 AND dok_DoDokNrPelny='x' AND dok_Typ=1 AND dok_Podtyp=1

select dok.ob_TowId
		, dok.ob_Id
 		, dok.ob_CenaNetto + ISNULL(PZ.ob_CenaNetto, 0) as ob_CenaNetto
 		, (dok.ob_Znak * dok.ob_Ilosc + ISNULL(PZ.ob_Znak * PZ.ob_Ilosc, 0 )) as ob_Ilosc
 		, (dok.ob_Znak * dok.ob_IloscMag + ISNULL(PZ.ob_Znak * PZ.ob_IloscMag, 0 )) as ob_IloscMag
 		, dok.ob_Rabat as ob_Rabat
 		, tc_CenaNetto0
 from dok_Pozycja dok
 left join dok_Pozycja PZ on PZ.ob_Id =  dok.ob_DoId
 left join tw_Cena on dok.ob_TowId = tc_Id
 where dok.x_Kolumna = 1 and dok.ob_TowId is not null

declare @dokId int; declare @TowId int; declare @Data datetime;
 set @dokId = 1; set @TowId = 1; set @Data = 1;
 select ob_DokHanId as DokId
 from dok_Pozycja
 left join dok__Dokument dok on ob_DokHanId = dok_Id
 where   ob_TowId = @TowId
			and dok_Typ in ( 1, 3, 15 )										-- FZ, RZ, ZD
			and (ob_DokHanId >  @dokId ) and ( dok.dok_DataWyst >= @Data )
 union all
 select ob_DokMagId as DokId
 from dok_Pozycja
 left join dok__Dokument dok on ob_DokMagId = dok_Id
 where ob_TowId = @TowId
 			and dok_Typ in ( 10, 12 ) and dok_Podtyp not in ( 1 )				-- tylko PZ, PW, nie automatyczne
 			and (ob_DokMagId >  @dokId) and ( dok.dok_DataWyst >= @Data )

SELECT t.tw_Id, CAST(NULL AS money) AS kk_Ilosc FROM tw__Towar t WHERE t.tw_PodstKodKresk = 'x'

SELECT t.tw_Id, k.kk_Ilosc FROM tw__Towar t JOIN tw_KodKreskowy k ON k.kk_IdTowar=t.tw_Id WHERE k.kk_Kod = 'x'

SELECT t.tw_id FROM tw__towar t where t.tw_PodstKodKresk = 'x'

SELECT t.tw_id FROM tw__towar t JOIN tw_kodkreskowy k ON k.kk_idtowar=t.tw_id where k.kk_kod = 'x'

SELECT mag_Id, mag_Nazwa FROM sl_Magazyn WHERE mag_Status=1 AND (NOT EXISTS (SELECT * FROM sl_MagazynProfil WHERE pf_IdObiektu = mag_Id AND pf_IdUzytkownika = 1))

SELECT
  case when liczbaPozycji > 1 then dbo.fnSel_GrupaPozycjiDoStringa(ob_DokHanId, ob_TowId) else cast( ob_DokHanLp as varchar ) end as dokLP
 , ob_TowRodzaj, tw_Symbol,  tw_DostSymbol, tw_Nazwa, ob_IloscMag
 , wydano, (ob_IloscMag - case when wydano < ob_IloscMag then wydano else ob_IloscMag end ) as pozostaloDoWydania
 , case when (StanBiezacyMagazyn - (rezerwacjaBiezacyMagazyn-ZarezerwowaneNaTymDokumencie)) <= 0 then 0 else (StanBiezacyMagazyn - (rezerwacjaBiezacyMagazyn-ZarezerwowaneNaTymDokumencie))  end as DostepneBiezacyMagazyn
 , case when (StanWszystkieMagazyny - (rezerwacjaWszystkieMagazyny-ZarezerwowaneNaTymDokumencie)) <= 0 then 0 else (StanWszystkieMagazyny - (rezerwacjaWszystkieMagazyny-ZarezerwowaneNaTymDokumencie)) end as DostepneWszystkieMagazyny
 , rezerwacjaBiezacyMagazyn, rezerwacjaWszystkieMagazyny
 , case when (((ob_IloscMag + (rezerwacjaBiezacyMagazyn-ZarezerwowaneNaTymDokumencie) - wydano) -  StanBiezacyMagazyn ) <= 0) then 0 else ((ob_IloscMag + (rezerwacjaBiezacyMagazyn-ZarezerwowaneNaTymDokumencie) - wydano) -  StanBiezacyMagazyn ) end as brakujeBiezacy
 , case when (((ob_IloscMag + (rezerwacjaWszystkieMagazyny-ZarezerwowaneNaTymDokumencie) - wydano) -  StanWszystkieMagazyny ) <= 0) then 0 else ((ob_IloscMag + (rezerwacjaWszystkieMagazyny-ZarezerwowaneNaTymDokumencie) - wydano) -  StanWszystkieMagazyny ) end as brakujeWszystkie
 , StanBiezacyMagazyn, StanWszystkieMagazyny
 FROM (
 SELECT MAX(pozHan.ob_DokHanLp) as ob_DokHanLp, MAX(pozHan.ob_TowRodzaj) as ob_TowRodzaj, MAX(tw_Symbol) as tw_Symbol
 , MAX(tw_DostSymbol) as tw_DostSymbol, MAX(tw_Nazwa) as tw_Nazwa, SUM(pozHan.ob_IloscMag) as ob_IloscMag
 , MAX(st_Stan) as StanBiezacyMagazyn
 , (select SUM(st_Stan) from tw_Stan where st_TowId = pozHan.ob_TowId and st_MagId in (1) ) as StanWszystkieMagazyny
 ,COUNT(pozHan.ob_DokHanLp) as liczbaPozycji, MAX(pozHan.ob_TowId) as ob_TowId, MAX(pozHan.ob_DokHanId) as ob_DokHanId
 , MAX(ISNULL(dbo.fnSel_IloscTowWydanaDoZamowienia(pozHan.ob_DokHanId, pozHan.ob_TowId), 0)) as wydano
 , MAX(st_StanRez) as rezerwacjaBiezacyMagazyn
 , (select Sum(st_StanRez) from tw_Stan where st_TowId = pozHan.ob_TowId and st_MagId in (1)  ) as rezerwacjaWszystkieMagazyny
 , case when MAX(dok_Status) = 7 then (case when (SUM(pozHan.ob_IloscMag) - MAX(ISNULL(dbo.fnSel_IloscTowWydanaDoZamowienia(pozHan.ob_DokHanId, pozHan.ob_TowId), 0))) > 0
												then (SUM(pozHan.ob_IloscMag) - MAX(ISNULL(dbo.fnSel_IloscTowWydanaDoZamowienia(pozHan.ob_DokHanId, pozHan.ob_TowId), 0)))
												else 0 end )
								   else 0 end as ZarezerwowaneNaTymDokumencie

 FROM dok_Pozycja as pozHan
 LEFT JOIN tw__Towar ON tw_Id = ob_TowId
 LEFT JOIN tw_Stan ON ob_TowId = st_TowId
 LEFT JOIN dok__Dokument On dok_Id = pozHan.ob_DokHanId

 WHERE pozHan.ob_DokHanId =  1 and st_MagId = 1 and ob_TowRodzaj != 2
 GROUP BY pozHan.ob_TowId
 ) as widok
 ORDER BY ob_DokHanLp

SELECT tw_Id, tw_IdFundPromocji, adr_Nazwa, is_SposobNaliczania, is_WartoscNaliczenia FROM tw__Towar T LEFT JOIN is__Instytucja I ON T.tw_IdFundPromocji = I.is_Id LEFT JOIN adr__Ewid A ON I.is_Id = A.adr_IdObiektu AND A.adr_TypAdresu = 5 WHERE T.tw_IsFundPromocji = 1 AND T.tw_IdFundPromocji IS NOT NULL AND I.is_Rodzaj = 3 AND I.is_FunduszPromocji = 1

SELECT dok_Typ, dok_Podtyp FROM dok__Dokument WHERE dok_Id = 1

UPDATE tav_ident SET ido_Wartosc = 1 WHERE ido_Nazwa = 'dok_FunduszPromocji'

SELECT nzf_Id, nzf_Typ, RodzajSplaty, nzf_Data, nzf_NumerPelny, nzf_Tytulem, WartoscWaluta + ISNULL(nzs_WartoscWaluta, 0) AS WartoscWaluta, WartoscPierwotnaWaluta, nzf_IdWaluty, nzf_Kurs, Wartosc + ISNULL(dbo.fnTavMulDiv(nzs_WartoscWaluta, nzf_Kurs, nzf_LiczbaJednostek, 2), 0) AS Wartosc, WartoscPierwotna, kat_Nazwa, CASE WHEN nzf_Wystawil IS NULL THEN LTRIM(COALESCE(UZ_WYST.uz_Imie, '') + ' ' + COALESCE(UZ_WYST.uz_Nazwisko, '')) ELSE nzf_Wystawil END AS Uzytkownik, flg_Numer, nzf_FlagaZmianaCzas, UZ_FL.uz_Identyfikator, nzf_Podtyp, nzf_IdObiektu FROM x_Tabela WHERE 1 = 1

exec spSel_AdresyDostawyKontrahenta 1

SELECT ?=wl_LiczbaJednostek FROM sl_Waluta WHERE wl_Symbol='x'

SELECT ?=wl_LiczbaJednostek FROM sl_Waluta WHERE wl_Symbol=(SELECT TOP 1 twp_WalutaCeny1 FROM tw_Parametr)

select twp_NazwaCeny1, twp_NazwaCeny2, twp_NazwaCeny3,
twp_NazwaCeny4, twp_NazwaCeny5, twp_NazwaCeny6, twp_NazwaCeny7,
twp_NazwaCeny8, twp_NazwaCeny9, twp_NazwaCeny10,
twp_WalutaCeny1, twp_WalutaCeny2, twp_WalutaCeny3, twp_WalutaCeny4,
twp_WalutaCeny5, twp_WalutaCeny6, twp_WalutaCeny7, twp_WalutaCeny8,
twp_WalutaCeny9, twp_WalutaCeny10 from tw_Parametr

SELECT krt_Kod, krt_Nazwa FROM sl_KodRodzajuTransakcji

SELECT * FROM kh_TransakcjaJednolita WHERE ktj_IdKontrahenta = 1

SELECT TOP 1 ?=wk_Zakup, ?=wk_Sprzedaz, ?=wk_Sredni, ?=wl_LiczbaJednostek
FROM sl_WalutaKurs
 INNER JOIN sl_Waluta ON wk_IdWaluty = wl_Id
WHERE wl_Symbol = 'EUR' AND wk_data<=1
ORDER BY wk_Data DESC, wk_id DESC; SELECT ?=se_KursEUR FROM se_Parametr

UPDATE se_Parametr SET se_KursEUR = 1

SELECT TOP 1 x_Kolumna, wl_LiczbaJednostek
FROM sl_WalutaKurs
  LEFT JOIN sl_Waluta ON wk_IdWaluty=wl_Id
 WHERE wl_Symbol = 'x'
 ORDER BY wk_Data

SELECT t.tw_Id, t.tw_IdPodstDostawca, SUM(p.ob_IloscMag) AS ob_IloscMag, t.tw_Rodzaj FROM dok_Pozycja p JOIN tw__Towar t ON p.ob_TowId = t.tw_Id JOIN dok__Dokument d ON p.ob_DokHanId = d.dok_Id WHERE d.dok_Id = 1 AND p.ob_TowId IS NOT NULL GROUP BY t.tw_Id, t.tw_IdPodstDostawca, t.tw_Rodzaj, p.ob_DokHanLp ORDER BY p.ob_DokHanLp

SELECT t.tw_id, t.tw_idpodstdostawca, sum(kpl_liczba) as ob_iloscmag FROM tw_komplet k JOIN tw__towar t ON k.kpl_idskladnik = t.tw_id WHERE kpl_idkomplet = 1 GROUP BY t.tw_id, t.tw_idpodstdostawca

UPDATE dok__Dokument SET dok_PrzetworzonoZKwZD = 1 WHERE dok_Id = 1

SELECT tw_Nazwa, tw_Akcyza FROM tw__Towar WHERE tw_Id = 1

select ? = dok_NrPelny from dok__Dokument
where dok_dodokid = 1 and dok_typ = 1 and dok_Podtyp IN (1,1,1)

SELECT twp_MarzaCombo1 FROM tw_Parametr

SELECT tw_ObrotMarza FROM tw__Towar WHERE tw_Id IN (SELECT DISTINCT ob_TowId FROM dok_Pozycja WHERE ob_DokHanId = 1)

SELECT twp_MarzaCombo2 FROM tw_Parametr

select adrh_Id, adrh_Nazwa, adrh_Ulica, adrh_NrDomu, adrh_NrLokalu, adrh_Kod, adrh_Miejscowosc, adrh_NIP
, kh_Pracownik, kh_Zablokowany, kh_PlatOdroczone
, kh_ProcKarta, kh_ProcKredyt, kh_ProcGotowka, kh_ProcPozostalo
, kh_OdbDet, kh_Jednorazowy, kh_Cena, rt_Procent, kh_IdFormaP
, kh_ProcPrzelew, kh_Potencjalny, kh_PESEL, kh_MetodaKasowa
, kh_Akcyza, kh_CzynnyPodatnikVAT, kh_AdresDostawy, ktj_Id
 from adr_Historia, [dbo].kh__Kontrahent
  left join sl_Rabat on kh_IdRabat = rt_Id
  left join kh_TransakcjaJednolita on kh_Id = ktj_IdKontrahenta
   and ktj_Aktywna = 1 and kh_CzynnyPodatnikVAT = 1
 where [dbo].kh__Kontrahent.kh_Id = 1
  and adrh_Id =
 (select max(adrh_id) FROM adr_historia join adr__Ewid
	 on adrh_IdAdresu = adr_Id
	 where adr_TypAdresu = 1 and adr_IdObiektu = 1 )

select adrh_Nazwa, adrh_Ulica, adrh_NrDomu, adrh_NrLokalu, adrh_Kod, adrh_Miejscowosc, adrh_NIP
, kh_PlatOdroczone, kh_OdbDet, kh_Jednorazowy, kh_PESEL, kh_MetodaKasowa
, kh_Akcyza, kh_CzynnyPodatnikVAT, kh_AdresDostawy
 from adr_Historia, [dbo].kh__Kontrahent
 where kh_Id = 1 and adrh_Id = 1

select fp_Termin, fp_Id
from [dbo].kh__kontrahent full join sl_FormaPlatnosci
on kh_IdFormaP = fp_Id
where kh_Id = 1

select adrh_Id, adrh_Nazwa
from adr_Historia, sl_Magazyn where sl_Magazyn.mag_Id = 1
and adrh_Id =
(	select max(adrh_id) FROM adr_historia join adr__Ewid
	on adrh_IdAdresu = adr_Id
	where adr_TypAdresu = 1 and adr_IdObiektu = 1 )

SELECT TOP 1 h.adrh_Id, e.adr_Id FROM adr_Historia AS h INNER JOIN adr__Ewid AS e ON h.adrh_IdAdresu = e.adr_Id AND h.adrh_Nazwa <> '' AND h.adrh_Ulica <> '' WHERE e.adr_IdObiektu = 1 AND e.adr_TypAdresu = 11 ORDER BY h.adrh_IdWersja DESC

SELECT ?=kh_AdresDostawy FROM kh__Kontrahent WHERE kh_Id=1

select dok_Typ
from [dbo].dok__Dokument
where dok_Id = 1 and dok_PlatnikId = 1

select kh_PlatOdroczone
, kh_MaxDokKred, kh_MaxWartDokKred, kh_MaxWartKred
, fp_Termin, fp_Id
from [dbo].kh__kontrahent full join sl_FormaPlatnosci
on kh_IdFormaP = fp_Id
where kh_Id = 1

SELECT ?=adr_Id FROM adr__Ewid WHERE adr_IdObiektu=1 AND adr_TypAdresu=1

select kh_CzyKomunikat, kh_Komunikat, kh_KomunikatZawsze,kh_KomunikatOd, kh_UpowaznienieVAT, kh_DataWaznosciVAT from [dbo].kh__Kontrahent where kh_Id = 1

SELECT ?=ISNULL(COUNT(nzf_Id),0),
?=ISNULL(SUM(nzf_Wartosc),0)
FROM nz__Finanse WHERE nzf_Typ=? AND nzf_Wartosc>0
AND nzf_IdObiektu = 1 AND nzf_TypObiektu = 1

SELECT ?=korvp_NiePokazujRozrWSel FROM korv_Parametr

SELECT ?=adr_Nazwa  FROM [dbo].kh__Kontrahent AS a   INNER JOIN adr__Ewid AS b ON a.kh_Id=b.adr_IdObiektu AND adr_TypAdresu=1  WHERE kh_Id=1

select hist.adrh_Nazwa, dok_OdbiorcaId, dok_OdbiorcaAdreshId
from (
	select top 1 count(dok_id) as IloscDok, dok_OdbiorcaId,
    max(h.adrh_Id) as dok_OdbiorcaAdreshId
  from dok__Dokument
    join adr__Ewid on dok_OdbiorcaId = adr_IdObiektu
      left join (select max(adrh_Id) as adrh_Id, adrh_IdAdresu
        from adr_Historia
        group by adrh_IdAdresu) AS h ON adr_Id = h.adrh_IdAdresu
  where dok_PlatnikId = 1 and adr_TypAdresu = 1
  group by dok_OdbiorcaId
  order by IloscDok desc
) odb left join adr_Historia hist on hist.adrh_Id = odb.dok_OdbiorcaAdreshId

select hist.adrh_Nazwa, dok_PlatnikId, dok_PlatnikAdreshId
from (
	select top 1 count(dok_id) as IloscDok, dok_PlatnikId,
    max(h.adrh_Id) as dok_PlatnikAdreshId
  from dok__Dokument
    join adr__Ewid on dok_PlatnikId = adr_IdObiektu
      left join (select max(adrh_Id) as adrh_Id, adrh_IdAdresu
        from adr_Historia
        group by adrh_IdAdresu) AS h ON adr_Id = h.adrh_IdAdresu
  where dok_OdbiorcaId = 1 and adr_TypAdresu = 1
  group by dok_PlatnikId
  order by IloscDok desc
) odb left join adr_Historia hist on hist.adrh_Id = odb.dok_PlatnikAdreshId

SELECT rb_Id, rb_Numer, rb_Nazwa FROM x_Tabela WHERE rb_TypObiektu = 0 AND rb_Status = 'N' AND rb_Id <> 1 AND rb_IdWaluty IN ('PLN', 'x') ORDER BY rb_Nazwa

SELECT rb_Id,rb_Nazwa,rb_Numer FROM rb__RachBankowy WHERE rb_TypObiektu=1 AND rb_Status<>'U' AND rb_IdObiektu=1

SELECT * FROM rb__RachBankowy WHERE rb_TypObiektu = 1 AND rb_Status <> 'U' AND rb_IdObiektu = 1

SELECT rb_Id FROM nz__Finanse JOIN rb_RachBankowyWirtualny ON rbw_Id = nzf_IdRachunkuWirtualnego AND nzf_Podtyp = 1 AND nzf_IdDokumentAuto = 1 JOIN rb__RachBankowy ON rbw_IdRachunku = rb_Id

SELECT rb_Id, rb_Numer, rb_Nazwa FROM rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'N' AND rb_Wirtualny = 1 ORDER BY rb_Nazwa

SELECT md_Id, md_PozId FROM dok_MagDysp WHERE md_spid=@@spid

select twp_NazwaCeny1, twp_NazwaCeny2, twp_NazwaCeny3,twp_NazwaCeny4, twp_NazwaCeny5, twp_NazwaCeny6, twp_NazwaCeny7,twp_NazwaCeny8, twp_NazwaCeny9, twp_NazwaCeny10,tc_IdWaluta1, tc_IdWaluta2, tc_IdWaluta3,tc_IdWaluta4, tc_IdWaluta5, tc_IdWaluta6, tc_IdWaluta7,tc_IdWaluta8, tc_IdWaluta9, tc_IdWaluta10,tc_CenaNetto1, tc_CenaNetto2, tc_CenaNetto3,tc_CenaNetto4, tc_CenaNetto5, tc_CenaNetto6, tc_CenaNetto7,tc_CenaNetto8, tc_CenaNetto9, tc_CenaNetto10,tc_CenaBrutto1, tc_CenaBrutto2, tc_CenaBrutto3,tc_CenaBrutto4, tc_CenaBrutto5, tc_CenaBrutto6, tc_CenaBrutto7,tc_CenaBrutto8, tc_CenaBrutto9, tc_CenaBrutto10
from tw_Parametr, tw_cena
where tc_idtowar = 1

SELECT ? = ukp_KonfiguracjaId FROM uf_KonfiguracjaProfil WHERE ukp_UzytkId = (SELECT ss_uid FROM pd_Sesja WHERE ss_spid = @@SPID)

SELECT ?=pep_IdObiektu
FROM par_EwidProfil
INNER JOIN par__Ewid ON pep_IdObiektu = pe_Id AND pep_IdUzytkownika = ? AND pe_IdTypu = ?

select ? = dkd_DrukarkaId from dok_ParametrDF
where dkd_ParamEwidId=? and dkd_Komputer=?

SELECT * FROM pw_Dane WHERE pwd_IdObiektu = 1 AND pwd_TypObiektu = 1

select * from (
	select -1 as id, tw_JednMiary as JednostkaMiary , 1 as Przelicznik, 1 as Podstawowa
	from tw__towar where tw_id = 1
union
	select jm_id as id, jm_IdJednMiary as JednostkaMiary, jm_Przelicznik as Przelicznik, 0 as Podstawowa
	from tw_JednMiary where jm_idTowar = 1
) jm order by podstawowa desc, JednostkaMiary asc

select ? = tw_Rodzaj, ? = tw_Symbol, ? = 1, ? = tw_IdVatSp, ? = tw_PKWiU from tw__Towar
where tw_Id = 1

DECLARE @Id INT
DECLARE @PozId INT
DECLARE @Ilosc MONEY
DECLARE @DoId INT
DECLARE @DoIlosc MONEY

SET @Id = 1
SET @PozId = 1
SET @Ilosc = 1

SELECT @DoId = md_DoId, @DoIlosc = md_DoIlosc FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId
DELETE FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId

IF @DoIlosc IS NULL
SET @DoIlosc = 0

IF @DoIlosc IS NOT NULL AND @DoId IS NOT NULL AND @Ilosc > @DoIlosc
	SET @Ilosc = @DoIlosc

INSERT INTO dok_MagDysp
	(md_Id,md_PozId,md_spid,md_ilosc,md_czas, md_DoId, md_DoIlosc)
	VALUES (@Id, @PozId, @@spid, @Ilosc, getdate(), @DoId, @DoIlosc)

SELECT st_Stan, st_StanRez, 	ISNULL((SELECT SUM(md_Ilosc) FROM dok_MagDysp JOIN dok_MagRuch ON md_Id = mr_Id 		WHERE mr_TowId = st_TowId AND mr_MagId = st_MagId),0) st_StanDysp FROM tw_stan WHERE st_TowId = 1 AND st_MagId = 1

SELECT st_Stan + ISNULL(ob_IloscMag,0), st_StanRez, 	ISNULL((SELECT SUM(md_Ilosc) FROM dok_MagDysp JOIN dok_MagRuch ON md_Id = mr_Id 		WHERE mr_TowId = st_TowId AND mr_MagId = st_MagId),0) st_StanDysp FROM tw_stan LEFT JOIN dok_Pozycja ON st_TowId = ob_TowId WHERE ob_Id = 1 AND st_MagId = 1

SELECT tw_Nazwa FROM tw__towar WHERE tw_Id = 1

DECLARE @PozId INT DECLARE @Data DATETIME  SET @PozId = 1 SET @Data = 1   SELECT r.mr_id,   m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg, 	p.ob_NumerSeryjny, p.ob_opis, p.ob_termin,   r.mr_pozostalo + ISNULL(z.md_Ilosc,0) + ISNULL(CASE WHEN d.md_Ilosc>d.md_DoIlosc THEN 0 ELSE d.md_DoIlosc-d.md_Ilosc END,0) AS _IloscNaMag,   ISNULL(z.md_Ilosc,0)-ISNULL(d.md_ilosc,0) AS _IloscZadysp,   r.mr_pozostalo + ISNULL(CASE WHEN d.md_Ilosc>d.md_DoIlosc THEN 0 ELSE d.md_DoIlosc-d.md_Ilosc END,0) AS mr_pozostalo,   CASE WHEN d.md_Ilosc IS NULL THEN NULL WHEN d.md_Ilosc = 0 THEN NULL ELSE d.md_Ilosc END AS md_ilosc, 	t.tw_JednMiary, 	(SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC) _CenaMag, 	ROUND(d.md_ilosc * (SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC),2) _WartMag FROM dok_MagRuch r	JOIN tw__Towar t ON t.tw_Id = r.mr_TowId 	JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId 	LEFT JOIN dok_MagDysp d ON r.mr_Id = d.md_Id AND d.md_PozId = @PozId 	JOIN dok_Pozycja p ON s.mr_PozId = p.ob_Id 	JOIN dok__Dokument m ON p.ob_DokMagId = m.dok_Id 	LEFT JOIN dok__Dokument h ON p.ob_DokHanId = h.dok_Id 	LEFT JOIN (SELECT i.md_id, SUM(i.md_ilosc) md_Ilosc, SUM(i.md_Doilosc) md_DoIlosc FROM dok_MagDysp i GROUP BY i.md_id) z ON r.mr_Id = z.md_Id WHERE r.mr_Pozostalo+ISNULL(d.md_DoIlosc,0)+ISNULL(z.md_Ilosc,0)>0 AND r.mr_Data <= @Data

DECLARE @PozId INT DECLARE @Data DATETIME  SET @PozId = 1 SET @Data = 1   SELECT r.mr_id,   m.dok_DataMag m_dok_DataMag, m.dok_NrPelny AS m_dok_NrPelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg, 	p.ob_NumerSeryjny, p.ob_opis, p.ob_termin,   r.mr_pozostalo + ISNULL(z.md_Ilosc,0) AS _IloscNaMag,   ISNULL(z.md_Ilosc,0)-ISNULL(d.md_ilosc,0) AS _IloscZadysp,   r.mr_pozostalo, d.md_ilosc, 	t.tw_JednMiary, 	(SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC) _CenaMag, 	ROUND(d.md_ilosc * (SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC),2) _WartMag FROM dok_MagRuch r	JOIN tw__Towar t ON t.tw_Id = r.mr_TowId 	JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId 	LEFT JOIN dok_MagDysp d ON r.mr_Id = d.md_Id AND d.md_PozId = @PozId 	JOIN dok_Pozycja p ON s.mr_PozId = p.ob_Id 	JOIN dok__Dokument m ON p.ob_DokMagId = m.dok_Id 	LEFT JOIN dok__Dokument h ON p.ob_DokHanId = h.dok_Id 	LEFT JOIN (SELECT i.md_id, SUM(i.md_ilosc) md_Ilosc FROM dok_MagDysp i GROUP BY i.md_id) z ON r.mr_Id = z.md_Id WHERE r.mr_Pozostalo+ISNULL(z.md_Ilosc,0)>0 AND r.mr_Data <= @Data

DECLARE @PozId INT
SET @PozId = 1
DECLARE @DoId INT
SET @DoId = 1

INSERT INTO dok_magdysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc)
	SELECT r.mr_Id, @PozId, @@spid, ISNULL(r.mr_Ilosc,0), GetDate(),
         r.mr_DoId,
         ISNULL(r.mr_Ilosc,0)
	FROM dok_magruch r
	WHERE r.mr_pozid = @DoId

DECLARE @PozId INT
SET @PozId = 1
DECLARE @DoId INT
SET @DoId = 1

INSERT INTO dok_magdysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc)
	SELECT r.mr_Id, @PozId, @@spid, ISNULL(r.mr_Ilosc,0)+ISNULL(k.mr_Ilosc,0)+ISNULL(d.mr_Ilosc,0), GetDate(),
         k.mr_Id,
         CASE WHEN k.mr_Id IS NULL THEN 0 ELSE ISNULL(r.mr_Ilosc,0)+ISNULL(d.mr_Ilosc,0) END
	FROM dok_magruch r
	LEFT JOIN ( SELECT MAX(mr_Id) AS mr_Id, mr_DoId , SUM(ISNULL(mr_Ilosc,0)*ISNULL(ob_Znak,1)) AS mr_Ilosc
                FROM dok_magruch
                LEFT JOIN dok_Pozycja ON ob_Id = mr_PozId
                WHERE mr_pozid = @PozId
                GROUP BY mr_DoId
             ) AS k ON r.mr_id = k.mr_DoId
	LEFT JOIN ( SELECT MAX(k.mr_Id) AS mr_Id, k.mr_DoId AS mr_DoId, SUM(k.mr_Ilosc*p.ob_Znak) AS mr_Ilosc
                FROM dok_magruch r
                LEFT JOIN dok_MagRuch k ON r.mr_Id = k.mr_DoId AND k.mr_pozid <> @PozId
                LEFT JOIN dok_Pozycja p ON p.ob_Id = k.mr_PozId
                WHERE r.mr_pozid = @DoId
                GROUP BY k.mr_DoId
             ) AS d ON r.mr_id = d.mr_DoId
	WHERE r.mr_pozid = @DoId

DECLARE @PozId INT
DECLARE @Data DATETIME

SET @PozId = 1
SET @Data = 1

SELECT r.mr_id,
  m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg,
	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg,
	p.ob_NumerSeryjny, p.ob_opis, p.ob_termin,
  CASE WHEN d.md_DoId IS NULL THEN ISNULL(d.md_Ilosc,0) + ISNULL(r.mr_Pozostalo,0) ELSE ISNULL(d.md_DoIlosc,0) END AS _IloscNaMag,
  1 AS x_Kolumna,       	t.tw_JednMiary,
	(SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC) _CenaMag,
	ROUND(d.md_ilosc * (SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC),2) _WartMag
FROM dok_MagRuch r
	JOIN tw__Towar t ON t.tw_Id = r.mr_TowId
	JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId
	LEFT JOIN dok_MagDysp d ON r.mr_Id = d.md_Id AND d.md_PozId = @PozId
	JOIN dok_Pozycja p ON s.mr_PozId = p.ob_Id
	JOIN dok__Dokument m ON p.ob_DokMagId = m.dok_Id
	LEFT JOIN dok__Dokument h ON p.ob_DokHanId = h.dok_Id
	LEFT JOIN (SELECT i.md_id, SUM(i.md_ilosc) md_Ilosc, SUM(i.md_Doilosc) md_DoIlosc FROM dok_MagDysp i GROUP BY i.md_id) z ON r.mr_Id = z.md_Id
WHERE r.mr_Data <= @Data

DECLARE @Id INT DECLARE @PozId INT DECLARE @Ilosc MONEY  SET @Id = 1 SET @PozId = 1 SET @Ilosc = 1  DELETE FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId INSERT INTO dok_MagDysp 	(md_Id,md_PozId,md_spid,md_ilosc,md_czas) 	VALUES (@Id, @PozId, @@spid, @Ilosc, getdate())IF NOT EXISTS(SELECT * FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId AND md_ilosc>=0) 	DELETE FROM dok_MagDysp WHERE md_Id = @Id AND md_PozId = @PozId

DECLARE @PozId INT  SET @PozId = 1  IF NOT EXISTS(SELECT * FROM dok_MagDysp WHERE md_PozId = @PozId AND ISNULL(md_DoId,0)>0 AND md_ilosc>0) BEGIN 	DELETE FROM dok_MagDysp WHERE md_PozId = @PozId 	INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_czas, md_DoId, md_DoIlosc) 	SELECT mr_DoId, @PozId, @@spid, 0, GetDate(), MAX(mr_id), SUM( ilosc ) 	FROM ( 	SELECT mr_DoId AS mr_DoId, SUM(mr_Pozostalo) AS ilosc , MAX(mr_id) AS mr_id 	FROM dok_MagRuch WHERE mr_PozId = @PozId 	GROUP BY mr_DoId 	UNION 	SELECT r2.mr_Id AS mr_DoId, SUM(r2.mr_Pozostalo)  AS ilosc, 0 AS mr_Id 	FROM dok_MagRuch r1 	JOIN dok_MagRuch r2 ON r1.mr_DoId = r2.mr_Id 	WHERE r1.mr_PozId = @PozId 	GROUP BY r2.mr_Id ) AS d 	GROUP BY mr_DoId END

SELECT r.mr_id, 	m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg, 	p.ob_NumerSeryjny, p.ob_opis, p.ob_termin,   r.mr_Ilosc, 	t.tw_JednMiary, 	r.mr_Cena _CenaMag, 	ROUND(r.mr_Ilosc * r.mr_Cena, 2) _WartMag FROM dok_MagRuch r 	JOIN tw__Towar t ON t.tw_Id = r.mr_TowId 	JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId 	JOIN dok_Pozycja p ON p.ob_Id = s.mr_PozId 	LEFT JOIN dok__Dokument m ON m.dok_Id =p.ob_DokMagId 	LEFT JOIN dok__Dokument h ON h.dok_Id = p.ob_DokHanId WHERE r.mr_PozId = 1

SELECT r.mr_id, 	m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny,   r.mr_Ilosc, 	t.tw_JednMiary FROM dok_MagRuch s 	JOIN tw__Towar t ON t.tw_Id = s.mr_TowId 	JOIN dok_MagRuch r ON r.mr_DoId = s.mr_Id 	JOIN dok_Pozycja p ON p.ob_Id = r.mr_PozId 	LEFT JOIN dok__Dokument m ON m.dok_Id =p.ob_DokMagId 	LEFT JOIN dok__Dokument h ON h.dok_Id = p.ob_DokHanId WHERE s.mr_PozId = 1

SELECT r.mr_id, 	m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg, 	p.ob_NumerSeryjny, p.ob_opis, p.ob_termin,   r.mr_Ilosc, 	t.tw_JednMiary, 	r.mr_Cena _CenaMag, 	ROUND(r.mr_Ilosc * r.mr_Cena, 2) _WartMag FROM dok_MagRuch r 	JOIN tw__Towar t ON t.tw_Id = r.mr_TowId 	JOIN dok_Pozycja p ON p.ob_Id = r.mr_PozId 	LEFT JOIN dok__Dokument m ON m.dok_Id =p.ob_DokMagId 	LEFT JOIN dok__Dokument h ON h.dok_Id = p.ob_DokHanId WHERE r.mr_PozId = 1

SELECT MAX(r.mr_id) AS mr_id, 	m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg, 	p.ob_NumerSeryjny, p.ob_opis, p.ob_termin,   SUM(r.mr_Ilosc*pp.ob_Znak) AS mr_Ilosc, 	t.tw_JednMiary, 	r.mr_Cena _CenaMag, 	SUM(ROUND(r.mr_Ilosc * r.mr_Cena * pp.ob_Znak, 2)) _WartMag FROM dok_MagRuch r 	JOIN dok_Pozycja pp ON pp.ob_Id = r.mr_PozId 	JOIN tw__Towar t ON t.tw_Id = r.mr_TowId 	JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId 	JOIN dok_Pozycja p ON p.ob_Id = s.mr_PozId 	LEFT JOIN dok__Dokument m ON m.dok_Id =p.ob_DokMagId 	LEFT JOIN dok__Dokument h ON h.dok_Id = p.ob_DokHanId WHERE r.mr_PozId IN ( 1, 1 ) GROUP BY m.dok_DataMag, m.dok_nrpelny, m.dok_NrPelnyOryg, h.dok_DataWyst, h.dok_nrpelny, h.dok_NrPelnyOryg, p.ob_NumerSeryjny, p.ob_opis, p.ob_termin, t.tw_JednMiary, r.mr_Cena

SELECT r.mr_id, 	m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny,   r.mr_Ilosc, 	t.tw_JednMiary FROM dok_MagRuch r 	JOIN tw__Towar t ON t.tw_Id = r.mr_TowId 	JOIN dok_Pozycja p ON p.ob_Id = r.mr_PozId 	LEFT JOIN dok__Dokument m ON m.dok_Id =p.ob_DokMagId 	LEFT JOIN dok__Dokument h ON h.dok_Id = p.ob_DokHanId WHERE r.mr_PozId = 1

SELECT r.mr_id, 	m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny,   r.mr_Ilosc, 	t.tw_JednMiary FROM dok_MagRuch s 	JOIN tw__Towar t ON t.tw_Id = s.mr_TowId 	JOIN dok_MagRuch r ON r.mr_DoId = s.mr_Id 	JOIN dok_Pozycja p ON p.ob_Id = r.mr_PozId 	LEFT JOIN dok__Dokument m ON m.dok_Id =p.ob_DokMagId 	LEFT JOIN dok__Dokument h ON h.dok_Id = p.ob_DokHanId WHERE s.mr_PozId IN ( 1, 1 )

select ? = tw_Symbol, ? = tw_Nazwa, ? = tw_JednMiary
from tw__Towar
where tw_Id = 1

SELECT ob_DokHanLp, ob_TowRodzaj, tw_Symbol, tw_DostSymbol, tw_Nazwa, ob_Jm, ob_Ilosc,
		CONVERT(MONEY,0) AS IloscWydana, ob_Ilosc AS IloscDoWyd, ob_TowId, ob_IloscMag
FROM dok_Pozycja
LEFT JOIN tw__Towar ON tw_Id = ob_TowId
LEFT JOIN dok__Dokument ON dok_Id = ob_DokHanId
WHERE ob_DokHanId =  1
ORDER BY ob_DokHanLp

DECLARE @IdZam int
SET @IdZam =  1
SELECT ob_TowId, SUM(ob_IloscMag) AS ob_IloscMag
FROM (SELECT p.ob_IloscMag, p.ob_TowId
      FROM dok_Pozycja p
      INNER JOIN dok__Dokument d ON d.dok_Id = p.ob_DokHanId AND d.dok_JestRuchMag = 1 AND d.dok_DoDokId = @IdZam
      UNION ALL
      SELECT p.ob_IloscMag, p.ob_TowId
      FROM dok_Pozycja p
      INNER JOIN dok__Dokument dWZ ON dWZ.dok_Id = p.ob_DokMagId AND p.ob_DokHanId IS NULL AND dWZ.dok_JestRuchMag = 1
      INNER JOIN dok__Dokument dFS ON dFS.dok_Id = dWZ.dok_DoDokId AND dFS.dok_DoDokId = @IdZam
      UNION ALL
      SELECT p.ob_IloscMag, p.ob_TowId
      FROM dok_Pozycja p
      INNER JOIN dok__Dokument dWZ ON dWZ.dok_Id = p.ob_DokMagId AND p.ob_DokHanId IS NULL AND dWZ.dok_JestRuchMag = 1
      INNER JOIN dok__Dokument dZK ON dWZ.dok_Id = dZK.dok_DoDokId AND dZK.dok_Id = @IdZam
      UNION ALL
      SELECT p.ob_IloscMag, p.ob_TowId
      FROM dok_Pozycja p
      INNER JOIN dok__Dokument d ON d.dok_Id = p.ob_DokMagId AND d.dok_JestRuchMag = 1 AND p.ob_DokHanId IS NULL AND d.dok_DoDokId = @IdZam
      UNION ALL
      SELECT p.ob_IloscMag, p.ob_TowId
      FROM dok_Pozycja p
      INNER JOIN dok__Dokument dFS ON dFS.dok_Id = p.ob_DokHanId AND dFS.dok_Typ = 2 AND dFS.dok_Podtyp = 0
      INNER JOIN dok__Dokument dWZ ON dFS.dok_Id = dWZ.dok_DoDokId AND dWZ.dok_Typ = 11
      INNER JOIN dok__Dokument dZK ON dWZ.dok_Id = dZK.dok_DoDokId AND dZK.dok_Id = @IdZam
      ) AS tPoz
GROUP BY ob_TowId

SELECT dok_NrPelny
FROM dok__Dokument
WHERE dok_DoDokId = 1 AND dok_Typ = 16

SELECT -1 AS pkr_Id, '(brak)' AS pkr_Nazwa UNION SELECT pkr_Id, pkr_Nazwa FROM sl_PrzyczynaKorekty

SELECT -1 AS kat_Id, '(brak)' AS kat_Nazwa UNION SELECT kat_Id, kat_Nazwa FROM sl_Kategoria

select ? = isnull(sum(ob_WartNetto), 0)
from dok_pozycja where ob_Dokmagid = 1

select ? = isnull(sum(ob_WartNetto), 0)
from dok_pozycja join tw__Towar on ob_TowId = tw_id
where ob_Dokmagid = 1 and 1 = 1

SELECT r.mr_Id r_mr_Id, p.ob_Id p_ob_Id, p.ob_DokHanLp p_ob_DokHanLp, p.ob_TowRodzaj p_ob_TowRodzaj, 	t.tw_Symbol, t.tw_DostSymbol, t.tw_nazwa, t.tw_PKWiU, t.tw_Opis, p.ob_Opis p_ob_Opis,   m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg, 	d.ob_NumerSeryjny d_ob_NumerSeryjny, d.ob_opis d_ob_opis, d.ob_termin d_ob_termin, 	ISNULL(r.mr_ilosc, p.ob_iloscmag) _IloscMag, 	t.tw_jednmiary, 	r.mr_cena _CenaMag, 	ROUND(r.mr_ilosc*r.mr_cena,2) _WartMag, 	p.ob_WartNetto/p.ob_iloscmag, 	ISNULL(ROUND(r.mr_ilosc*p.ob_WartNetto/p.ob_iloscmag,2),p.ob_WartNetto) ob_WartNetto,   CASE WHEN sl.kat_Nazwa IS NULL THEN '(brak)' ELSE sl.kat_Nazwa END AS sl_kat_Nazwa,  	p.ob_Akcyza AS p_ob_Akcyza, 	CASE WHEN w.dok_Waluta=ISNULL(ISNULL(kh.dok_Waluta,km.dok_Waluta),w.dok_Waluta) THEN 		ROUND(           dbo.fnTavMulDiv(ISNULL(                                CASE WHEN k.ob_Ilosc=0.0 AND k.ob_IloscMag=0.0 THEN k.ob_AkcyzaKwota ELSE dbo.fnTavMulDiv(k.ob_AkcyzaKwota,k.ob_Ilosc,k.ob_IloscMag,4) END+dbo.fnTavMulDiv(p.ob_AkcyzaKwota,p.ob_Ilosc,p.ob_IloscMag,4), dbo.fnTavMulDiv(p.ob_AkcyzaKwota,p.ob_Ilosc,p.ob_IloscMag,4)), w.dok_WalutaKurs, w.dok_WalutaLiczbaJednostek, 4),4) 	ELSE 		ROUND(           dbo.fnTavMulDiv(ISNULL(dbo.fnTavMulDiv(dbo.fnTavMulDiv(CASE WHEN k.ob_Ilosc=0.0 AND k.ob_IloscMag=0.0 THEN k.ob_AkcyzaKwota ELSE dbo.fnTavMulDiv(k.ob_AkcyzaKwota,k.ob_Ilosc,k.ob_IloscMag,4) END, ISNULL(ISNULL(kh.dok_WalutaKurs,km.dok_WalutaKurs),w.dok_WalutaKurs), ISNULL(ISNULL(kh.dok_WalutaLiczbaJednostek,km.dok_WalutaLiczbaJednostek),w.dok_WalutaLiczbaJednostek), 4), w.dok_WalutaLiczbaJednostek, w.dok_WalutaKurs, 4)+dbo.fnTavMulDiv(p.ob_AkcyzaKwota,p.ob_Ilosc,p.ob_IloscMag,4), dbo.fnTavMulDiv(p.ob_AkcyzaKwota,p.ob_Ilosc,p.ob_IloscMag,4)), w.dok_WalutaKurs, w.dok_WalutaLiczbaJednostek, 4),4) 	END AS p_ob_AkcyzaKwota, 	CASE WHEN w.dok_Waluta=ISNULL(ISNULL(kh.dok_Waluta,km.dok_Waluta),w.dok_Waluta) THEN 		ROUND(dbo.fnTavMulDiv(r.mr_ilosc*ISNULL(                                CASE WHEN k.ob_Ilosc=0.0 AND k.ob_IloscMag=0.0 THEN k.ob_AkcyzaKwota ELSE dbo.fnTavMulDiv(k.ob_AkcyzaKwota,k.ob_Ilosc,k.ob_IloscMag,4) END+dbo.fnTavMulDiv(p.ob_AkcyzaKwota,p.ob_Ilosc,p.ob_IloscMag,4), dbo.fnTavMulDiv(p.ob_AkcyzaKwota,p.ob_Ilosc,p.ob_IloscMag,4)), w.dok_WalutaKurs, w.dok_WalutaLiczbaJednostek, 4),4) 	ELSE 		ROUND(dbo.fnTavMulDiv(r.mr_ilosc*ISNULL(dbo.fnTavMulDiv(dbo.fnTavMulDiv(CASE WHEN k.ob_Ilosc=0.0 AND k.ob_IloscMag=0.0 THEN k.ob_AkcyzaKwota ELSE dbo.fnTavMulDiv(k.ob_AkcyzaKwota,k.ob_Ilosc,k.ob_IloscMag,4) END, ISNULL(ISNULL(kh.dok_WalutaKurs,km.dok_WalutaKurs),w.dok_WalutaKurs), ISNULL(ISNULL(kh.dok_WalutaLiczbaJednostek,km.dok_WalutaLiczbaJednostek),w.dok_WalutaLiczbaJednostek), 4), w.dok_WalutaLiczbaJednostek, w.dok_WalutaKurs, 4)+dbo.fnTavMulDiv(p.ob_AkcyzaKwota,p.ob_Ilosc,p.ob_IloscMag,4), dbo.fnTavMulDiv(p.ob_AkcyzaKwota,p.ob_Ilosc,p.ob_IloscMag,4)), w.dok_WalutaKurs, w.dok_WalutaLiczbaJednostek, 4),4) 	END AS p_ob_AkcyzaWartosc,   flg_Numer AS ob_TowFlgNumer FROM dok_pozycja p JOIN tw__towar t ON p.ob_towid = t.tw_id LEFT JOIN dok_magruch r ON r.mr_pozid = p.ob_id LEFT JOIN dok_magruch s ON s.mr_Id = r.mr_seriaid LEFT JOIN dok_pozycja d ON d.ob_id = s.mr_pozid LEFT JOIN dok_pozycja k ON k.ob_id = p.ob_doid LEFT JOIN dok__dokument h ON h.dok_id = d.ob_dokhanid LEFT JOIN dok__dokument m ON m.dok_id = d.ob_dokmagid LEFT JOIN dok__dokument w ON w.dok_id = p.ob_dokhanid LEFT JOIN dok__dokument kh ON kh.dok_id = k.ob_dokhanid LEFT JOIN dok__dokument km ON km.dok_id = k.ob_dokmagid LEFT JOIN sl_Kategoria sl ON sl.kat_Id = p.ob_KategoriaId LEFT JOIN fl_Wartosc ON fl_Wartosc.flw_IdObiektu = t.tw_Id AND fl_Wartosc.flw_IdGrupyFlag = 1 LEFT JOIN fl__Flagi ON fl__Flagi.flg_Id = fl_Wartosc.flw_IdFlagi WHERE p.ob_dokmagid = 1 ORDER BY p.ob_DokHanLp, r.mr_id

execute sp_executesql N'SELECT dok_id, dok_DataWyst, dok_NrPelny, a.adrh_nazwa, dok_WartBrutto, dok_Status, dok_typ, dok_podtyp, dok_DataMag, dbo.fnTavMul((CASE WHEN dok_KwWartosc>=0.0 THEN 1.0 ELSE -1.0 END), 	ABS(ISNULL(dok_KwGotowkaPrzedplata,0.0))+ABS(ISNULL(dok_KwPrzelewPrzedplata,0.0))+ 	ABS(ISNULL(dok_KwGotowka,0.0))+ABS(ISNULL(dok_KwKarta,0.0))+ABS(ISNULL(dok_KwPrzelew,0.0))+ 	ABS(ISNULL(dok_KwDoZaplaty,0.0))+ABS(ISNULL(dok_KwKredyt,0.0)), 2) AS dok_WplatyWaluta, 	dok_MetodaKasowa, zwm_Id, zwm_DataWyst, dok_WartMagP, dok_WartMagR, dok_WartMag, dok_WartOpZwr, dok_WartOpWyd, dok_WartTwNetto, dok_WartTwBrutto, dok_WartUsNetto, dok_WartUsBrutto FROM dok__dokument d LEFT JOIN adr_historia a ON d.dok_platnikAdreshid = a.adrh_id 	LEFT JOIN (SELECT MAX(dok_Id) AS zwm_Id, dok_DoDokId AS zwm_DoDokId, MAX(dok_DataWyst) AS zwm_DataWyst 		FROM dok__Dokument WHERE dok_Typ IN (35,36) GROUP BY dok_DoDokId) AS z ON d.dok_Id = z.zwm_DoDokId WHERE d.dok_Id = @dokid x',  N'@dokid int', @dokid = 1

execute sp_executesql N'SELECT dok_id, dok_DataWyst, dok_NrPelny, a.adrh_nazwa, dok_WartBrutto, dok_Status, dok_typ, dok_podtyp, dok_DataMag, dbo.fnTavMul((CASE WHEN dok_KwWartosc>=0.0 THEN 1.0 ELSE -1.0 END), 	ABS(ISNULL(dok_KwGotowkaPrzedplata,0.0))+ABS(ISNULL(dok_KwPrzelewPrzedplata,0.0))+ 	ABS(ISNULL(dok_KwGotowka,0.0))+ABS(ISNULL(dok_KwKarta,0.0))+ABS(ISNULL(dok_KwPrzelew,0.0))+ 	ABS(ISNULL(dok_KwDoZaplaty,0.0))+ABS(ISNULL(dok_KwKredyt,0.0)), 2) AS dok_WplatyWaluta, 	dok_MetodaKasowa, zwm_Id, zwm_DataWyst, dok_WartMagP, dok_WartMagR, dok_WartMag, dok_WartOpZwr, dok_WartOpWyd, dok_WartTwNetto, dok_WartTwBrutto, dok_WartUsNetto, dok_WartUsBrutto FROM dok__dokument d LEFT JOIN adr_historia a ON d.dok_platnikAdreshid = a.adrh_id 	LEFT JOIN (SELECT MAX(dok_Id) AS zwm_Id, dok_DoDokId AS zwm_DoDokId, MAX(dok_DataWyst) AS zwm_DataWyst 		FROM dok__Dokument WHERE dok_Typ IN (35,36) GROUP BY dok_DoDokId) AS z ON d.dok_Id = z.zwm_DoDokId WHERE d.dok_DoDokId = @dokid x or d.dok_id = @dokid',  N'@dokid int', @dokid = 1

execute sp_executesql N'SELECT dok_id, dok_DataWyst, dok_NrPelny, a.adrh_nazwa, dok_WartBrutto, dok_Status, 	dok_typ, dok_podtyp, dok_DataMag, dbo.fnTavMul((CASE WHEN dok_KwWartosc>=0.0 THEN 1.0 ELSE -1.0 END), 	ABS(ISNULL(dok_KwGotowkaPrzedplata,0.0))+ABS(ISNULL(dok_KwPrzelewPrzedplata,0.0))+ 	ABS(ISNULL(dok_KwGotowka,0.0))+ABS(ISNULL(dok_KwKarta,0.0))+ABS(ISNULL(dok_KwPrzelew,0.0))+ 	ABS(ISNULL(dok_KwDoZaplaty,0.0))+ABS(ISNULL(dok_KwKredyt,0.0)), 2) AS dok_WplatyWaluta, 	dok_MetodaKasowa, CAST(NULL AS INT) AS zwm_Id, CAST(NULL AS DATETIME) AS zwm_DataWyst, 	dok_WartMagP, dok_WartMagR, dok_WartMag, dok_WartOpZwr, dok_WartOpWyd, dok_WartTwNetto, 	dok_WartTwBrutto, dok_WartUsNetto, dok_WartUsBrutto FROM dok__dokument d 	LEFT JOIN adr_historia a ON d.dok_platnikAdreshid = a.adrh_id WHERE d.dok_DoDokId = @dokid x OR d.dok_id = @dokid UNION SELECT dok_id, dok_DataWyst, dok_NrPelny, a.adrh_nazwa, dok_WartBrutto, dok_Status, 	dok_typ, dok_podtyp, dok_DataMag, dbo.fnTavMul((CASE WHEN dok_KwWartosc>=0.0 THEN 1.0 ELSE -1.0 END), 	ABS(ISNULL(dok_KwGotowkaPrzedplata,0.0))+ABS(ISNULL(dok_KwPrzelewPrzedplata,0.0))+ 	ABS(ISNULL(dok_KwGotowka,0.0))+ABS(ISNULL(dok_KwKarta,0.0))+ABS(ISNULL(dok_KwPrzelew,0.0))+ 	ABS(ISNULL(dok_KwDoZaplaty,0.0))+ABS(ISNULL(dok_KwKredyt,0.0)), 2) AS dok_WplatyWaluta, 	dok_MetodaKasowa, CAST(NULL AS INT) AS zwm_Id, CAST(NULL AS DATETIME) AS zwm_DataWyst, 	dok_WartMagP, dok_WartMagR, dok_WartMag, dok_WartOpZwr, dok_WartOpWyd, dok_WartTwNetto, 	dok_WartTwBrutto, dok_WartUsNetto, dok_WartUsBrutto FROM dok__dokument d 	LEFT JOIN adr_historia a ON d.dok_platnikAdreshid = a.adrh_id WHERE d.dok_DoDokId IN (SELECT dok_Id FROM dok__Dokument WHERE dok_DoDokId = @dokid)     AND d.dok_Typ=1 AND d.dok_Podtyp=1',  N'@dokid int', @dokid = 1

execute sp_executesql N'SELECT dok_id, dok_DataWyst, dok_NrPelny, a.adrh_nazwa, dok_WartBrutto, dok_Status, dok_typ, dok_podtyp, dok_DataMag, dbo.fnTavMul((CASE WHEN dok_KwWartosc>=0.0 THEN 1.0 ELSE -1.0 END), 	ABS(ISNULL(dok_KwGotowkaPrzedplata,0.0))+ABS(ISNULL(dok_KwPrzelewPrzedplata,0.0))+ 	ABS(ISNULL(dok_KwGotowka,0.0))+ABS(ISNULL(dok_KwKarta,0.0))+ABS(ISNULL(dok_KwPrzelew,0.0))+ 	ABS(ISNULL(dok_KwDoZaplaty,0.0))+ABS(ISNULL(dok_KwKredyt,0.0)), 2) AS dok_WplatyWaluta, 	dok_MetodaKasowa, zwm_Id, zwm_DataWyst, dok_WartMagP, dok_WartMagR, dok_WartMag, dok_WartOpZwr, dok_WartOpWyd, dok_WartTwNetto, dok_WartTwBrutto, dok_WartUsNetto, dok_WartUsBrutto, dok_PlatnikId, dok_OdbiorcaId, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_WalutaRodzajKursu, dok_WalutaDataKursu, dok_WalutaIdBanku, dok_AdresDostawyId, dok_AdresDostawyAdreshId FROM dok__dokument d LEFT JOIN adr_historia a ON d.dok_platnikAdreshid = a.adrh_id 	LEFT JOIN (SELECT MAX(dok_Id) AS zwm_Id, dok_DoDokId AS zwm_DoDokId, MAX(dok_DataWyst) AS zwm_DataWyst 		FROM dok__Dokument WHERE dok_Typ IN (35,36) GROUP BY dok_DoDokId) AS z ON d.dok_Id = z.zwm_DoDokId WHERE d.dok_Id = @dokid x',  N'@dokid int', @dokid = 1

SELECT dok_Waluta, COUNT(d.dok_Id) AS ss_IleDok FROM dok__Dokument d WHERE d.dok_Id   GROUP BY dok_Waluta

SELECT ?=COUNT(k.dok_PlatnikId) FROM (SELECT d.dok_PlatnikId FROM dok__Dokument d WHERE d.dok_Id   GROUP BY d.dok_PlatnikId) AS k

SELECT ?=COUNT(f.nzf_Id) FROM nz__Finanse f WHERE f.nzf_IdDokumentAuto   AND f.nzf_Typ IN (17,18)

SELECT dok_RodzajOperacjiVat, COUNT(d.dok_Id) AS ss_IleDok FROM dok__Dokument d WHERE d.dok_Id   GROUP BY dok_RodzajOperacjiVat

SELECT dok_Waluta, COUNT(d.dok_Id) AS ss_IleDok FROM dok__Dokument d WHERE d.dok_Id   AND d.dok_Waluta<>'x' AND d.dok_DataWyst>1 GROUP BY dok_Waluta

SELECT nzf_IdWaluty, COUNT(f.nzf_Id) AS ss_IleZal FROM nz__Finanse f WHERE f.nzf_IdDokumentAuto IN (SELECT dok_Id FROM dok__Dokument WHERE dok_DoDokId=1)  AND f.nzf_Id NOT IN (SELECT nzs_IdSplaty FROM nz_FinanseSplata)  AND f.nzf_Typ IN (17,18,19,20) AND f.nzf_IdWaluty<>'x' AND f.nzf_Data>1 GROUP BY nzf_IdWaluty HAVING COUNT(f.nzf_Id)>0

SELECT tw_Nazwa, tw_Symbol FROM tw__Towar WHERE tw_Id=1

SELECT adr_Nazwa, adr_Symbol FROM adr__Ewid WHERE adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT mag_Nazwa, mag_Symbol FROM vwp_sl_magazyn WHERE mag_Id=1

EXEC spSel_HistoriaCenSprzedazy 1, 1, 1, 1, 1

SELECT flg_Numer, flg_Text, flw_Komentarz FROM fl_Wartosc LEFT JOIN fl__Flagi ON flw_IdFlagi = flg_Id WHERE flw_IdGrupyFlag = 1 AND flw_IdObiektu = 1

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, ob_Akcyza, ob_AkcyzaKwota, ob_AkcyzaWartosc, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_CenyTyp, ob_PrzyczynaKorektyId FROM dok_Pozycja p

execute sp_executesql N'SELECT x, tw_Akcyza AS ob_TowAkcyza, tw_AkcyzaZaznacz AS ob_TowAkcyzaZaznacz, tw_AkcyzaKwota AS ob_TowAkcyzaKwota,  tw_OdwrotneObciazenie AS ob_TowOdwrotneObciazenie, tw_ProgKwotowyOO AS ob_TowProgKwotowyOO FROM dok_Pozycja JOIN dok__Dokument ON ISNULL(ob_DokHanId, ob_DokMagId) = dok_Id AND dok_Typ <> 1  AND (dok_Status<>1 OR ISNULL(ob_DokHanId, ob_DokMagId)=1) LEFT JOIN tw__Towar ON ob_TowId=tw_Id WHERE ob_DoId=@doid ORDER BY dok_DataWyst ASC, ob_Id ASC',  N'@doid int', @doid = 1

select all ?=pa_Id, ?=pa_Nazwa, ?=pa_KodPanstwaUE,
?=pa_CzlonekUE, ?=pd_PodVATZarejestrowanyWUE
from sl_Panstwo join adr__Ewid on pa_id = adr_idpanstwo
join pd__Podmiot on pd_Id = adr_IdObiektu
where (adr_IdObiektu = ? and adr_TypAdresu = 1)

SELECT mw_SeriaId, mw_PozId, mw_Data, mw_Cena
FROM dok_MagWart WHERE 1=0

DECLARE @PozId INT SELECT @PozId = 1 UPDATE dok_MagDysp SET md_Ilosc = 0 WHERE md_PozId = @PozId AND md_Ilosc<>0 DELETE FROM dok_MagDysp WHERE md_PozId = @PozId

UPDATE dok_MagRuch
SET mr_Pozostalo = mr_Pozostalo-md_Ilosc
FROM dok_MagRuch
JOIN dok_MagDysp ON dok_MagRuch.mr_Id = dok_MagDysp.md_Id
WHERE dok_MagRuch.mr_Id IN (SELECT md_Id FROM dok_MagDysp WHERE md_DoId IS NOT NULL)

select ob_TowId, SUM( ob_IloscMag ) as ob_IloscMag
 from dok_Pozycja
 left join dok__Dokument on ob_DokMagId = dok_Id
 where dok_Typ = 11  and dok_MagId = 1
 and dok_DataWyst >= 1 and dok_DataWyst <= 1
 and ob_TowId in (1)
 group by ob_TowId

declare @dtOd DATE = 1
 declare @dtDo DATE = 1
 declare @liczbaDni INT = 1

 select ob_TowId, SUM( ob_IloscMag ) / NULLIF( (DATEDIFF( dd, @dtOd, @dtDo)+1), 0 ) * @liczbaDni as ob_IloscMag
 from dok_Pozycja
 left join dok__Dokument on ob_DokMagId = dok_Id
 where dok_Typ = 11  and dok_MagId = 1
 and dok_DataWyst >= @dtOd and dok_DataWyst <= @dtDo
 and ob_TowId in (1)
 group by ob_TowId

select dok_Id
 from dok__Dokument
 where dok_Typ = 16
 and dok_Status != 8 and ( dok_StatusEx !=2 and dok_Status in (6,7)  )

select TOP 2147483647 -- zeby moc wykorzystac order by w subquery
 ob_TowId, dok_PlatnikId, dok_DataWyst, dok_Id
 from dok_Pozycja
 join dok__Dokument on ob_DokMagId = dok_Id
 join kh__Kontrahent on dok_PlatnikId = kh_Id
 where dok_Typ = 1 and kh_Zablokowany=0 and dok_MagId = 1
 group by ob_TowId, dok_Id, dok_PlatnikId, dok_DataWyst
 order by ob_TowId , dok_DataWyst DESC, dok_Id DESC

select t1.ob_TowId, t1.dok_PlatnikId, adr_Nazwa
 from ( SELECT 1 AS x ) as t1
 left join ( SELECT 1 AS x ) as t2
   on t1.ob_TowId = t2.ob_TowId and ( (t1.dok_DataWyst < t2.dok_DataWyst)
      or (t1.dok_DataWyst = t2.dok_DataWyst and t1.dok_Id < t2.dok_Id) )
 left join adr__Ewid on adr_IdObiektu = t1.dok_PlatnikId  and adr_TypAdresu = 1
 where t2.ob_TowId is null
 and  t1.ob_TowId in (1)

SELECT tw_Id, ob_IloscMag, ob_IloscMag as ob_IloscMagDokumenty, ob_Jm, tw_JednMiary , case when jm_Przelicznik is null then 1 else jm_Przelicznik end as jm_Przelicznik
FROM (
	SELECT tw_Id, tw_StanMaks as ob_IloscMag, tw_JednMiaryZak as ob_Jm, tw_JednMiary from tw__Towar
) as towary
left join tw_JednMiary as jm on jm.jm_IdTowar = tw_Id and jm.jm_IdJednMiary = ob_Jm

select ob_TowId as tw_Id,SUM(ob_IloscMag) as ob_IloscMag
from dok_Pozycja
left join dok__Dokument on dok_Id = ob_DokHanId
where 1 = 1

group by ob_TowId
order by ob_TowId

select tw_Id, SUM( ob_IloscMag ) as ob_IloscMag from
		(
		 select ob_TowId as tw_Id, ob_IloscMag as ob_IloscMag
		 from dok_Pozycja
		 left join dok__Dokument on dok_Id = ob_DokHanId
		 where 1 = 1

		union all
		 select kpl_IdSkladnik as tw_Id, ISNULL(ob_IloscMag * kpl_Liczba, 0 ) as ob_IloscMag
		 from dok_Pozycja
		 left join dok__Dokument on dok_Id = ob_DokHanId
		 left join tw__Towar on ob_TowId = tw_Id
		 left join tw_Komplet on kpl_IdKomplet = tw_Id
		 where tw_Rodzaj = 8 and 1 = 1

		) tab
 group by tw_Id
 order by tw_Id

SELECT * FROM (
	SELECT -1 AS id, tw_JednMiary AS ob_Jm , 1 AS jm_Przelicznik, 1 AS Podstawowa
	FROM tw__Towar WHERE tw_Id = 1
UNION
	SELECT jm_Id AS id, jm_IdJednMiary AS ob_Jm, jm_Przelicznik AS jm_Przelicznik, 0 AS Podstawowa
	FROM tw_JednMiary WHERE jm_idTowar = 1
) jm ORDER BY Podstawowa DESC, ob_Jm ASC

select ob_TowId as tw_Id,SUM(ob_IloscMag) as ob_IloscMag

select adr_Nazwa from adr__Ewid where adr_IdObiektu = 1 and adr_TypAdresu = 1

select dok_Id ,dok_DataWyst, dok_NrPelny
		 ,adrh_Nazwa, dok_KwWartosc, dok_WartNetto
 from vwDok4ZamGrid
 left join adr_Historia on adrh_Id = dok_OdbiorcaAdreshId
 where dok_Id in (1)

SELECT TOP 1 ? = kkn_DataDo FROM kor__KorektaKosztow WHERE kkn_Status = 1 AND kkn_MagId = ? AND kkn_Podtyp = ? ORDER BY kkn_DataDo DESC

SELECT ?=kkn_NrPelny FROM kor__KorektaKosztow WHERE kkn_Id=1

DECLARE	@magid INT, @dataOd DATETIME, @dataDo DATETIME

SET	@DataOd =	1
SET	@DataDo =	1
SET @MagId	=	1

EXEC spSel_KorektaZakupu_SelectM @DataOd, @DataDo, @MagId

EXEC spSel_KorektaSprzedazy_SelectM

DECLARE	@magid INT, @dataOd DATETIME, @dataDo DATETIME

SET	@DataOd =	1
SET	@DataDo =	1
SET	@MagId	=	1

EXEC spSel_KorektaPrzyjec_SelectM @DataOd, @DataDo, @MagId

DECLARE	@magid INT, @dataOd DATETIME, @dataDo DATETIME

SET	@DataOd =	1
SET	@DataDo =	1
SET @MagId	=	1

EXEC spSel_KorektaWydan_SelectM @DataOd, @DataDo, @MagId

SELECT ? = kkn_NrPelny FROM kor__KorektaKosztow WHERE kkn_Id <> ? AND kkn_Status = 1 AND kkn_MagId = ? AND kkn_Podtyp = ? AND ? < kkn_DataOd AND ? > kkn_DataDo

SELECT ? = kkn_NrPelny FROM kor__KorektaKosztow WHERE kkn_Id <> ? AND kkn_Status = 1 AND kkn_MagId = ? AND kkn_Podtyp = ? AND ? BETWEEN kkn_DataOd AND kkn_DataDo

UPDATE kor__KorektaKosztow SET kkn_StatusKsieg=1 WHERE kkn_Id=1

UPDATE kor__KorektaKosztow
SET kkn_StatusKsieg=?
WHERE
		kkn_StatusKsieg = ?
	AND kkn_Id=?

SELECT kkn_StatusKsieg FROM kor__KorektaKosztow WHERE kkn_Id=1

SELECT dkr_Id FROM dkr__Dokument WHERE dkr_TypDokImport=1 AND dkr_IdDokImport=1

UPDATE dkr__Dokument SET dkr_TypDokImport = NULL, dkr_IdDokImport = NULL, dkr_ImportPochodzenie = 0 WHERE dkr_IdDokImport = 1 AND dkr_TypDokImport = dbo.fnMAKE_DOKPARAM(1, 1)

SELECT ? = dok_PlatnikId, ? = dok_PlatnikAdreshId FROM dok__Dokument WHERE dok_Id = ?

SELECT ?=dnk_NrPelny FROM dnk__NotaKorygujaca WHERE dnk_Id=1

SELECT dok_DataWyst, dok_DataMag, dok_NrPelny, dok_NrPelnyOryg, dok_DataZakonczenia FROM dok__Dokument

select * from adr_Historia where adrh_Id = 1

select * from kh__Kontrahent where kh_Id = 1

SELECT dok_DataWyst FROM dok__Dokument WHERE 1 = 1 AND dok_DataWyst <= 1

SELECT x_Kolumna FROM adr__Ewid WHERE adr_TypAdresu = 8

SELECT dok_Id, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_KwWartosc, dok_Nr FROM dok__Dokument

SELECT ? = dok_Typ FROM dok__Dokument WHERE dok_Id = 1

SELECT dok_NrPelny FROM dok__Dokument WHERE dok_Id IN	(SELECT DISTINCT ob_DokMagId FROM dok_Pozycja WHERE ob_Ilosc <> 0 AND ob_DoId IN		(SELECT ob_Id FROM dok_Pozycja WHERE ob_DokMagId IN			(SELECT ob_DokMagId FROM dok_Pozycja WHERE ob_Id IN				(SELECT ISNULL(ob_DoId, ob_Id) FROM dok_Pozycja WHERE ob_DokMagId = 1)))) ORDER BY dok_DataWyst ASC, dok_Nr ASC

SELECT dok_NrPelny FROM dok__Dokument WHERE dok_Id IN	(SELECT DISTINCT ob_DokMagId FROM dok_Pozycja WHERE ob_Id IN		(SELECT ISNULL(ob_DoId, ob_Id) FROM dok_Pozycja WHERE ob_DokMagId = 1))

SELECT tw_Id, tw_Symbol, tw_Rodzaj, tw_Nazwa, tw_Opis, tw_DostSymbol, tw_JednMiary, tw_PodstKodKresk, tw_PLU, tw_Objetosc, tw_Masa, tw_Akcyza, tw_AkcyzaZaznacz, tw_AkcyzaKwota FROM tw__Towar WHERE tw_Id IN (SELECT iwp_IdTowaru FROM iw_Pozycja WHERE iwp_doDokId IN (1))

SELECT vat_Stawka FROM tw__Towar LEFT JOIN sl_StawkaVat ON vat_id = tw_IdVatSp WHERE tw_Id = 1

SELECT iw_NrPelny FROM iw__Dokument WHERE iw_Id = 1

SELECT mag_nazwa FROM sl_Magazyn WHERE mag_id = 1

SELECT ob_NumerSeryjny, mr_Pozostalo AS Ilosc FROM dok_Pozycja JOIN dok_MagRuch ON mr_PozId = ob_Id WHERE mr_Id = 1

SELECT inw.iwd_Id, SUM(inw.iwd_Ilosc) iwd_Ilosc FROM iw_Dyspozycja inw WHERE inw.iwd_IwRozbId IN
		(SELECT iwr_Id FROM iw_Rozbicie iwr
			JOIN iw_Pozycja iwp ON iwr.iwr_DoPozId = iwp.iwp_Id
			JOIN iw__Dokument iw ON iwp.iwp_doDokId = iw.iw_Id
		 WHERE iw.iw_Status <> 2 AND iw.iw_Typ = 53 AND iw.iw_Id <> 1)
 AND inw.iwd_Id = 1 AND inw.iwd_DoPozId <> 1 GROUP BY inw.iwd_Id

SELECT ? = COUNT(iwa_IdCz) FROM iw_Powiazania WHERE iwa_IdCz = 1

SELECT tw_Symbol, tw_Rodzaj, tw_Nazwa, tw_Opis, tw_DostSymbol, tw_JednMiary, tw_PodstKodKresk, tw_PLU, tw_Objetosc, tw_Masa, tw_DomyslnaKategoria, tw_Akcyza, tw_AkcyzaZaznacz, tw_AkcyzaKwota FROM tw__Towar WHERE tw_Id = 1

SELECT CASE WHEN mm_StanNaDzien IS NULL AND mm_MrLiczba IS NULL THEN st_Stan 	  WHEN mm_StanNaDzien IS NULL AND mm_MrLiczba > 0 THEN 0 ELSE mm_StanNaDzien END AS mm_Komputer,CASE WHEN st_StanRez <> 0 THEN ABS( st_StanRez ) ELSE NULL END AS mm_Rezerwacja, CASE WHEN st_Stan>ABS(st_StanRez) THEN st_Stan-ABS(st_StanRez) ELSE NULL END AS mm_Dostepne, CASE WHEN st_Stan<ABS(st_StanRez) THEN ABS(st_StanRez)-st_Stan ELSE NULL END AS mm_Brakuje , st_Stan FROM tw_Stan
LEFT JOIN
	(SELECT A.mr_TowId, SUM(A.mr_Ilosc - IsNull(R.Ilosc,0)) as mm_StanNaDzien 	FROM dok_MagRuch A	LEFT JOIN ((SELECT IsNull( SUM(C.mr_ilosc), 0 ) Ilosc, C.mr_doId FROM dok_MagRuch C WHERE C.mr_Data<=1 GROUP BY C.mr_doId)) R on R.mr_DoId = A.mr_Id 	WHERE A.mr_MagId = 1 AND A.mr_Data<=1 GROUP BY A.mr_TowId) as Stan
ON st_TowId = Stan.mr_TowId
LEFT JOIN
	(SELECT COUNT( mr_Id ) AS mm_MrLiczba, mr_TowId FROM dok_MagRuch GROUP BY mr_TowId) as CountStan
ON st_TowId = CountStan.mr_TowId
WHERE st_TowId = 1 AND st_MagId = 1

SELECT iw_Id, iw_NrPelny FROM iw__Dokument WHERE iw_Id in (1)

SELECT CASE WHEN ROUND(SUM(iwp_CenaNetto),2)=ROUND(SUM(iwp_CenaNetto),4) THEN 2   WHEN ROUND(SUM(iwp_CenaNetto),3)=ROUND(SUM(iwp_CenaNetto),4) THEN 3 ELSE 4 END AS Prec FROM iw_Pozycja WHERE iwp_IdTowaru = 1 AND iwp_DoDokId IN (1)

SELECT COUNT(DISTINCT iwp_CenaNetto) AS Ile FROM iw_Pozycja WHERE iwp_IdTowaru = 1 AND iwp_DoDokId IN (1)

SELECT CASE WHEN SUM(iwp_StanMagazyn)=0 THEN (CASE WHEN COUNT(DISTINCT iwp_CenaNetto) = 1 THEN MAX(iwp_CenaNetto) ELSE 0 END) ELSE dbo.fnTavMulDiv(SUM(dbo.fnTavMul(iwp_CenaNetto,iwp_StanMagazyn,1)),1,SUM(iwp_StanMagazyn),1) END AS Cena

SELECT MIN(iwp_CenaNetto) AS Cena

SELECT MAX(iwp_CenaNetto) AS Cena

SELECT CASE WHEN COUNT(iwp_Id)=0 THEN 0 ELSE dbo.fnTavMulDiv(SUM(iwp_CenaNetto),1,COUNT(iwp_Id),1) END AS Cena

SELECT COUNT(iwp_Id) AS Ile FROM iw_Pozycja WHERE iwp_IdTowaru = 1 AND iwp_DoDokId IN (1)

SELECT iwp_CenaNetto AS Cena

DECLARE @MagId INT DECLARE @TowId INT DECLARE @Data DATETIME SET @MagId = 1 SET @TowId = 1 SET @Data = 1

SELECT TOP 1 w.mw_cena FROM dbo.vwDokMagWart w

SELECT tw_Id, tw_DniWaznosc FROM tw__Towar WHERE tw_Zablokowany = 0

UPDATE dok__Dokument SET dok_DoDokId = NULL, dok_DoDokNrPelny = (SELECT iw_NrPelny FROM iw__Dokument WHERE iw_Id=1), dok_Uwagi = 'Do dokumentu: ' + (SELECT iw_NrPelny FROM iw__Dokument WHERE iw_Id=1) + CHAR(13) + CHAR(10) + dok_Uwagi WHERE dok_Id = 1

SELECT tw_Nazwa, tw_Symbol, tw_JednMiary FROM tw__Towar WHERE tw_Id = 1

UPDATE iw__Dokument SET iw_Status = 1, iw_PwId = NULL, iw_RwId = NULL, iw_PwNrPelny = NULL, iw_RwNrPelny = NULL WHERE iw_Id = 1

SELECT md_Id, md_PozId, md_spid, md_Ilosc, md_Czas, md_DoId, md_DoIlosc FROM dok_MagDysp  WHERE md_PozId = 1

SELECT @@spid AS id, getdate() AS data

INSERT INTO dok_MagDysp (md_Id, md_PozId, md_spid, md_Ilosc, md_Czas, md_DoId, md_DoIlosc) 	VALUES (1, 1, 1, 1, 1, 1, 1)

SELECT iwp_KodDostawy AS kod, SUM(iwp_StanMagazyn) AS ile, CASE WHEN COUNT(DISTINCT iwp_OpisPozycji) <= 1 THEN MAX(iwp_OpisPozycji) ELSE NULL END AS Opis, CASE WHEN COUNT(DISTINCT iwp_KategoriaId) <= 1 THEN MAX(iwp_KategoriaId) ELSE -2 END AS KatId FROM iw_Pozycja WHERE iwp_IdTowaru = 1 AND iwp_DoDokId IN (1) GROUP BY iwp_KodDostawy

SELECT iwp_IdTowaru AS Towar, MIN(iwp_doDokId) AS Sortowanie1, MIN(iwp_Id) AS Sortowanie2, COUNT(iwp_IdTowaru) AS Ile, SUM(iwp_StanMagazyn) AS StanMag, COUNT(DISTINCT iwp_KategoriaId) AS IleKat, CASE WHEN COUNT(DISTINCT iwp_KodDostawy) <= 1 THEN MAX(iwp_KodDostawy) ELSE '(z wielu dostaw)' END AS Kod, CASE WHEN COUNT(DISTINCT iwp_OpisPozycji) <= 1 THEN MAX(iwp_OpisPozycji) ELSE '' END AS Opis, AVG(iwp_KategoriaId) AS KatId FROM iw_Pozycja WHERE iwp_DoDokId IN (1) GROUP BY iwp_IdTowaru ORDER BY Sortowanie1, Sortowanie2

UPDATE iw__Dokument SET iw_Status = 1, iw_DoIwNrPelny = NULL WHERE iw_Id IN (1)

SELECT xSUM(iwp_StanMagazyn) AS Ilosc FROM iw_Pozycja WHERE iwp_DoDokId IN (1) AND iwp_IdTowaru= 1

DELETE FROM dok_MagDysp WHERE md_PozId IN (1)

SELECT mr_Data FROM dok_MagRuch WHERE mr_Id = 1

DELETE FROM dok_MagDysp

SELECT mr_Id, mr_SeriaId, mr_Pozostalo - ISNULL(iwd.iwd_Ilosc,0) AS Pozostalo,  mr_Cena, mr_Termin, CASE WHEN md_Ilosc<md_DoIlosc THEN md_DoIlosc-md_Ilosc ELSE 0 END AS md_DoPozostalo  FROM dok_MagRuch JOIN dok_MagDysp ON md_Id = mr_Id 	LEFT JOIN (SELECT inw.iwd_Id, SUM(inw.iwd_Ilosc) iwd_Ilosc, SUM(inw.iwd_DoIlosc) iwd_DoIlosc FROM iw_Dyspozycja inw WHERE inw.iwd_IwRozbId IN
		(SELECT iwr_Id FROM iw_Rozbicie iwr
			JOIN iw_Pozycja iwp ON iwr.iwr_DoPozId = iwp.iwp_Id
			JOIN iw__Dokument iw ON iwp.iwp_doDokId = iw.iw_Id
		 WHERE iw.iw_Status <> 2 AND iw.iw_Typ = 53 AND iw.iw_Id <> 1)
	GROUP BY inw.iwd_Id) iwd ON mr_Id = iwd.iwd_Id
 WHERE md_PozId = 1 ORDER BY Pozostalo

SELECT md_Id, md_PozId, md_Ilosc FROM dok_MagDysp d WHERE d.md_PozId = 1

SELECT DISTINCT mr_TowId FROM dok_MagRuch WHERE mr_PozId IN (SELECT ob_Id FROM dok_Pozycja WHERE ob_DokMagId = 1)

SELECT mr_DoId, mr_Ilosc, mr_PozId FROM dok_MagRuch WHERE mr_PozId IN (SELECT ob_Id FROM dok_Pozycja WHERE ob_DokMagId = 1) AND mr_TowId = 1

SELECT iwp_StanMagazyn, iwp_CenaNetto, iwp_KodDostawy AS Kod, iwp_OpisPozycji AS Opis, dbo.fnTavMul(iwp_StanMagazyn, iwp_CenaNetto, 2) AS iwp_Wartosc, iwp_KategoriaId AS KatId FROM iw_Pozycja WHERE iwp_DoDokId IN (1) AND iwp_IdTowaru = 1

SELECT iwp_CenaNetto, NULL AS Kod, CASE WHEN COUNT(DISTINCT iwp_OpisPozycji) <= 1 THEN MAX(iwp_OpisPozycji) ELSE NULL END AS Opis, CASE WHEN COUNT(DISTINCT iwp_KategoriaId) <= 1 THEN MAX(iwp_KategoriaId) ELSE -1 END AS KatId FROM iw_Pozycja WHERE iwp_DoDokId IN (1) AND iwp_IdTowaru = 1 GROUP BY iwp_CenaNetto

SELECT tw_Id, tw_Symbol, tw_Rodzaj, tw_Nazwa, tw_Opis, tw_DostSymbol, tw_JednMiary, tw_PodstKodKresk, tw_PLU, tw_Objetosc, tw_Masa FROM tw__Towar WHERE tw_Id = 1

SELECT SUM(iwp_StanMagazyn) AS Ilosc FROM iw_Pozycja WHERE iwp_IdTowaru = 1 AND iwp_DoDokId IN (1)

SELECT iw_Id, iw_DataWyst, iw_NrPelny, iw_Wartosc, iw_Wystawil FROM iw__Dokument WHERE iw_Id IN (1)

select ? = tw_Symbol, ? = tw_Nazwa, ? = tw_JednMiary, ? = tw_Rodzaj
from tw__Towar
where tw_Id = 1

SELECT iwp_IdTowaru, SUM(iwp_StanMagazyn) AS Ilosc, COUNT(DISTINCT iwp_KategoriaId) AS IleKat FROM iw_Pozycja WHERE iwp_DoDokId IN(1) GROUP BY iwp_IdTowaru HAVING COUNT(DISTINCT iwp_KategoriaId) > 1

SELECT tw_Id, tw_Symbol, tw_Nazwa, tw_DostSymbol, tw_Opis, tw_PodstKodKresk, CASE WHEN mm_StanNaDzien IS NULL AND mm_MrLiczba IS NULL THEN st_Stan 	  WHEN mm_StanNaDzien IS NULL AND mm_MrLiczba > 0 THEN 0 ELSE mm_StanNaDzien END AS mm_stan
FROM tw__Towar t LEFT JOIN tw_Stan s ON t.tw_Id = s.st_TowId
LEFT JOIN
	(SELECT A.mr_TowId, SUM(A.mr_Ilosc - IsNull(R.Ilosc,0)) as mm_StanNaDzien 	FROM dok_MagRuch A	LEFT JOIN ((SELECT IsNull( SUM(C.mr_ilosc), 0 ) Ilosc, C.mr_doId FROM dok_MagRuch C WHERE C.mr_Data<=1 GROUP BY C.mr_doId)) R on R.mr_DoId = A.mr_Id 	WHERE A.mr_MagId = 1 AND A.mr_Data<=1 GROUP BY A.mr_TowId) as Stan
ON t.tw_Id = Stan.mr_TowId
LEFT JOIN
	(SELECT COUNT( mr_Id ) AS mm_MrLiczba, mr_TowId FROM dok_MagRuch GROUP BY mr_TowId) as CountStan
ON t.tw_Id = CountStan.mr_TowId
WHERE st_MagId = 1 AND tw_Zablokowany = 0 AND tw_Rodzaj <> 2 AND tw_Id NOT IN
(SELECT DISTINCT iwp_IdTowaru FROM iw_Pozycja WHERE iwp_DoDokId IN (1))

SELECT iwp_IdTowaru, SUM(iwp_StanMagazyn) AS Ilosc FROM iw_Pozycja WHERE iwp_DoDokId IN (1) GROUP BY iwp_IdTowaru HAVING iwp_IdTowaru = 1 AND COUNT(DISTINCT iwp_KategoriaId) > 1

SELECT iwp_IdTowaru, SUM(iwp_StanMagazyn) AS Ilosc FROM iw_Pozycja WHERE iwp_DoDokId IN (1) GROUP BY iwp_IdTowaru HAVING iwp_IdTowaru = 1 AND COUNT(DISTINCT iwp_CenaNetto) > 1

DECLARE @PozId INT DECLARE @Data DATETIME  SET @PozId = 1 SET @Data = 1   SELECT r.mr_id,   m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg, 	p.ob_NumerSeryjny, p.ob_opis, p.ob_termin,   r.mr_pozostalo + ISNULL(z.md_Ilosc,0) + ISNULL(CASE WHEN d.md_Ilosc>d.md_DoIlosc THEN 0 ELSE d.md_DoIlosc-d.md_Ilosc END,0) - ISNULL(iwd.iwd_Ilosc,0) AS _IloscNaMag,   ISNULL(z.md_Ilosc,0)-ISNULL(d.md_ilosc,0) AS _IloscZadysp,   r.mr_pozostalo + ISNULL(CASE WHEN d.md_Ilosc>d.md_DoIlosc THEN 0 ELSE d.md_DoIlosc-d.md_Ilosc END,0) - ISNULL(iwd.iwd_Ilosc,0) AS mr_pozostalo,   CASE WHEN d.md_Ilosc IS NULL THEN NULL WHEN d.md_Ilosc = 0 THEN NULL ELSE d.md_Ilosc END AS md_ilosc, 	t.tw_JednMiary, 	(SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC) _CenaMag, 	ROUND(d.md_ilosc * (SELECT TOP 1 c.mw_Cena FROM vwDokMagWart c WHERE c.mw_SeriaId = r.mr_SeriaId AND c.mw_Data <= @Data ORDER BY c.mw_Data DESC, c.mw_PozId DESC),2) _WartMag FROM dok_MagRuch r	JOIN tw__Towar t ON t.tw_Id = r.mr_TowId 	JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId 	LEFT JOIN dok_MagDysp d ON r.mr_Id = d.md_Id AND d.md_PozId = @PozId 	JOIN dok_Pozycja p ON s.mr_PozId = p.ob_Id 	JOIN dok__Dokument m ON p.ob_DokMagId = m.dok_Id 	LEFT JOIN dok__Dokument h ON p.ob_DokHanId = h.dok_Id 	LEFT JOIN (SELECT i.md_id, SUM(i.md_ilosc) md_Ilosc, SUM(i.md_Doilosc) md_DoIlosc FROM dok_MagDysp i GROUP BY i.md_id) z ON r.mr_Id = z.md_Id 	LEFT JOIN (SELECT inw.iwd_Id, SUM(inw.iwd_Ilosc) iwd_Ilosc, SUM(inw.iwd_DoIlosc) iwd_DoIlosc FROM iw_Dyspozycja inw WHERE inw.iwd_IwRozbId IN
		(SELECT iwr_Id FROM iw_Rozbicie iwr
			JOIN iw_Pozycja iwp ON iwr.iwr_DoPozId = iwp.iwp_Id
			JOIN iw__Dokument iw ON iwp.iwp_doDokId = iw.iw_Id
		 WHERE iw.iw_Status <> 2 AND iw.iw_Typ = 53 AND iw.iw_Id <> 1)
			AND inw.iwd_DoPozId <> @PozId
	GROUP BY inw.iwd_Id) iwd ON r.mr_Id = iwd.iwd_Id
WHERE r.mr_Pozostalo+ISNULL(d.md_DoIlosc,0)+ISNULL(z.md_Ilosc,0)-ISNULL(iwd.iwd_Ilosc,0)>0 AND r.mr_Data <= @Data

SELECT r.mr_id, 	m.dok_DataMag m_dok_DataMag, m.dok_nrpelny AS m_dok_nrpelny, m.dok_NrPelnyOryg AS m_dok_NrPelnyOryg, 	h.dok_DataWyst h_dok_DataWyst, h.dok_nrpelny AS h_dok_nrpelny, h.dok_NrPelnyOryg AS h_dok_NrPelnyOryg, 	p.ob_NumerSeryjny, p.ob_opis, p.ob_termin,   r.mr_Ilosc, 	t.tw_JednMiary, 	r.mr_Cena _CenaMag, 	ROUND(r.mr_Ilosc * r.mr_Cena, 2) _WartMag FROM dok_MagRuch r 	JOIN tw__Towar t ON t.tw_Id = r.mr_TowId 	JOIN dok_MagRuch s ON s.mr_Id = r.mr_SeriaId 	JOIN dok_Pozycja p ON p.ob_Id = s.mr_PozId 	LEFT JOIN dok__Dokument m ON m.dok_Id =p.ob_DokMagId 	LEFT JOIN dok__Dokument h ON h.dok_Id = p.ob_DokHanId WHERE r.mr_PozId = (SELECT TOP 1 iwd_DoId FROM iw_Dyspozycja WHERE iwd_DoPozId = 1)

SELECT grt_Id AS Id, grt_Nazwa AS Nazwa FROM sl_GrupaTw UNION ALL SELECT -2 AS Id, '(brak grupy)' AS Nazwa

SELECT ctw_Id AS Id, ctw_Nazwa AS Nazwa FROM sl_CechaTw UNION ALL SELECT -2 AS Id, '(brak cechy)' AS Nazwa

SELECT flg_Id AS Id, flg_Text AS Nazwa FROM fl__Flagi WHERE flg_IdGrupy = 19 UNION ALL SELECT -2 AS Id, '(brak flagi)' AS Nazwa

SELECT ? = tw_IdGrupa FROM tw__Towar WHERE tw_Id = ?

SELECT ?=tw_Cena.tc_Cenax1, ?=tw_Cena.tc_IdWaluta1 FROM tw_Cena WHERE tw_Cena.tc_IdTowar = ?

SELECT fwn_StatusKsieg FROM dfw__FakturyWewnetrzne WHERE fwn_Id=1

SELECT zpk_Id FROM zpk__Ksiega WHERE zpk_TypDokImport=1 AND zpk_IdDokImport=1

SELECT vat_Id, vat_Nazwa, vat_Symbol, vat_Pozycja FROM sl_StawkaVAT

UPDATE dfw__FakturyWewnetrzne SET fwn_StatusKsieg=1 WHERE fwn_Id=1

UPDATE dfw__FakturyWewnetrzne
SET fwn_StatusKsieg=?
WHERE
		fwn_StatusKsieg = ?
	AND fwn_Id=?

UPDATE zpk__Ksiega SET zpk_TypDokImport = NULL, zpk_IdDokImport = NULL, zpk_ImportPochodzenie = 0 WHERE zpk_IdDokImport = 1 AND zpk_TypDokImport = dbo.fnMAKE_DOKPARAM(1, 1)

UPDATE vat__EwidVAT SET ev_TypDokImport = NULL, ev_IdDokImport = NULL, ev_ImportPochodzenie = 0 WHERE ev_IdDokImport = 1 AND ev_TypDokImport = dbo.fnMAKE_DOKPARAM(1, 1)

SELECT ?=fwn_NrPelny FROM dfw__FakturyWewnetrzne WHERE fwn_Id=1

SELECT ? = MIN(fwn_NrPelny), ? = COUNT(fwn_Id) FROM dfw__FakturyWewnetrzne WHERE fwn_DoDokId = ? AND fwn_Typ IN (57,58,59) AND fwn_Status = 1

select adrh_Id, adrh_Nazwa, adrh_Ulica, adrh_NrDomu, adrh_NrLokalu, adrh_Kod, adrh_Miejscowosc, adrh_NIP
, kh_Pracownik, kh_Zablokowany, kh_PlatOdroczone
, kh_ProcKarta, kh_ProcKredyt, kh_ProcGotowka, kh_ProcPozostalo
, kh_OdbDet, kh_Jednorazowy, kh_Cena, rt_Procent, kh_IdFormaP
, kh_ProcPrzelew, kh_Potencjalny
 from adr_Historia, [dbo].kh__Kontrahent
  left join sl_Rabat on kh_IdRabat = rt_Id
   where [dbo].kh__Kontrahent.kh_Id = 1
 and adrh_Id =
 (select max(adrh_id) FROM adr_historia join adr__Ewid
	 on adrh_IdAdresu = adr_Id
	 where adr_TypAdresu = 1 and adr_IdObiektu = 1 )

select adrh_Nazwa, adrh_Ulica, adrh_NrDomu, adrh_NrLokalu, adrh_Kod, adrh_Miejscowosc, adrh_NIP
, kh_PlatOdroczone, kh_OdbDet, kh_Jednorazowy
 from adr_Historia, [dbo].kh__Kontrahent
 where kh_Id = 1 and adrh_Id = 1

SELECT TOP 1 adrh_Id, adrh_Nazwa, adrh_Ulica, adrh_NrDomu, adrh_NrLokalu, adrh_Kod, adrh_Miejscowosc, adrh_NIP, CAST(0 AS BIT) AS kh_OdbDet, CAST(0.0 AS MONEY) AS rt_Procent, CAST('' AS VARCHAR(60)) AS kh_Pracownik FROM adr_Historia, adr__Ewid  WHERE adrh_IdAdresu=adr_Id AND adr_TypAdresu=1 AND adr_IdObiektu=1  ORDER BY adrh_Id DESC

SELECT TOP 1 adrh_Nazwa, adrh_Ulica, adrh_NrDomu, adrh_NrLokalu, adrh_Kod, adrh_Miejscowosc, adrh_NIP, CAST(0 AS BIT) AS kh_OdbDet, CAST(0.0 AS MONEY) AS rt_Procent, CAST('' AS VARCHAR(60)) AS kh_Pracownik FROM adr_Historia  WHERE adrh_Id=1

select ?=isnull(count(nzf_id),0),
?=isnull(sum(nzf_Wartosc),0)
from nz__Finanse where nzf_typ=? and nzf_Wartosc>0
and nzf_Idobiektu = 1 and nzf_typobiektu = 1

SELECT * FROM (
	SELECT -1 AS id, tw_JednMiary AS JednostkaMiary , 1 AS Przelicznik, 1 AS Podstawowa
	FROM tw__Towar WHERE tw_Id = 1
UNION
	SELECT jm_Id AS id, jm_IdJednMiary AS JednostkaMiary, jm_Przelicznik AS Przelicznik, 0 AS Podstawowa
	FROM tw_JednMiary WHERE jm_idTowar = 1
) jm ORDER BY Podstawowa DESC, JednostkaMiary ASC

SELECT d.dok_Id FROM dok__Dokument d WHERE d.dok_Id   AND  dbo.fnMAKE_DOKPARAM(d.dok_Typ, d.dok_Podtyp) NOT IN (1,1,1,1,1)

SELECT d.dok_Id FROM dok__Dokument d WHERE d.dok_Id   AND d.dok_CenyTyp <> 1

execute sp_executesql N'SELECT dok_Id, dok_DataWyst, dok_NrPelny, a.adrh_Nazwa, dok_WartBrutto, dok_Status, dok_Typ, dok_Podtyp, dok_DataMag, dok_DataOtrzym, dok_DoDokId, dok_DoDokNrPelny, dok_DataWyst AS dok_DataOper, dok_PlatnikId, dok_OdbiorcaId FROM dok__Dokument d LEFT JOIN adr_Historia a ON ISNULL(d.dok_PlatnikAdreshId,d.dok_OdbiorcaAdreshId) = a.adrh_Id WHERE (d.dok_Id = @dokid OR d.dok_DoDokId = @dokid) x',  N'@dokid int', @dokid = 1

execute sp_executesql N'SELECT dok_Id FROM dok__Dokument d WHERE (d.dok_Id = @dokid OR d.dok_DoDokId = @dokid) x AND  dok_Id > (SELECT TOP 1 fwp_DokId FROM dfw_Pozycja    LEFT JOIN dfw__FakturyWewnetrzne ON fwp_IdFaktWewn = fwn_Id   WHERE fwn_Typ IN (56,58) AND fwn_Podtyp=0 AND fwn_Status=1 AND    fwp_DokId IN (SELECT dok_Id FROM dok__Dokument d     WHERE (d.dok_Id = @dokid OR d.dok_DoDokId = @dokid) x)   ORDER BY fwn_DataWyst DESC, fwp_DokId DESC)',  N'@dokid int', @dokid = 1

execute sp_executesql N'SELECT TOP 1 fwp_DokId, c.dok_NrPelny, fwn_NrPelny,   CASE WHEN fwn_Typ=58 THEN fwn_DoDokNrPelny ELSE CAST('''' AS VARCHAR(30)) END AS fwn_DoDokNrPelny  FROM dfw_Pozycja   LEFT JOIN dfw__FakturyWewnetrzne ON fwp_IdFaktWewn = fwn_Id   LEFT JOIN dok__Dokument AS c ON c.dok_Id = @dokid  WHERE fwn_Typ IN (56,58) AND fwn_Podtyp=0 AND fwn_Status = 1 AND   fwp_DokId IN (SELECT dok_Id FROM dok__Dokument d    WHERE (d.dok_Id = @dokid OR d.dok_DoDokId = @dokid) x)  ORDER BY fwn_DataWyst DESC, fwp_DokId DESC',  N'@dokid int', @dokid = 1

execute sp_executesql N'SELECT dok_Id, dok_DataWyst, dok_NrPelny, a.adrh_Nazwa, dok_WartBrutto, dok_Status, dok_Typ, dok_Podtyp, dok_DataMag, dok_DataOtrzym, dok_DoDokId, dok_DoDokNrPelny, dok_DataWyst AS dok_DataOper FROM dok__Dokument d LEFT JOIN adr_Historia a ON ISNULL(d.dok_PlatnikAdreshId,d.dok_OdbiorcaAdreshId) = a.adrh_Id WHERE d.dok_Id IN 	(SELECT ISNULL(dok_DoDokId,dok_Id) AS dok_Id 	 FROM (SELECT fwp_DokId FROM dfw_Pozycja 		WHERE fwp_IdFaktWewn=@dokid GROUP BY fwp_DokId) AS a 	  LEFT JOIN dok__Dokument ON a.fwp_DokId = dok_Id 	UNION SELECT dok_Id 	 FROM (SELECT fwp_DokId FROM dfw_Pozycja 		WHERE fwp_IdFaktWewn=@dokid GROUP BY fwp_DokId) AS c 	  LEFT JOIN dok__Dokument ON c.fwp_DokId = dok_Id) x UNION SELECT fwn_Id, fwn_DataWyst, fwn_NrPelny, b.adrh_Nazwa, fwn_WartBrutto, fwn_Status,  fwn_Typ, fwn_Podtyp, fwn_DataSprz, fwn_DataWyst AS fwn_DataOtrzym, fwn_DoDokId, fwn_DoDokNrPelny,  fwn_DataWyst AS fwn_DataOper  FROM dfw__FakturyWewnetrzne f LEFT JOIN adr_Historia b ON f.fwn_KhntAdreshid = b.adrh_Id  WHERE f.fwn_Id = @dokid OR f.fwn_DoDokId = @dokid',  N'@dokid int', @dokid = 1

execute sp_executesql N'SELECT fwn_Id, fwn_DataWyst, fwn_NrPelny, b.adrh_Nazwa, fwn_WartBrutto, fwn_Status,  fwn_Typ, fwn_Podtyp, fwn_DataSprz, fwn_DataWyst AS fwn_DataOtrzym, fwn_DoDokId, fwn_DoDokNrPelny,  fwn_DataWyst AS fwn_DataOper, fwn_KhntId, fwn_RodzajOperacjiVat, fwn_KodRodzajuTransakcji,  fwn_KontrolaTyp, fwn_VatTyp  FROM dfw__FakturyWewnetrzne f LEFT JOIN adr_Historia b ON f.fwn_KhntAdreshid = b.adrh_Id  WHERE (f.fwn_DoDokId = @dokid OR f.fwn_Id = @dokid) x',  N'@dokid int', @dokid = 1

SELECT * FROM dfw__FakturyWewnetrzne WHERE fwn_Id=1

execute sp_executesql N'SELECT fwn_Id, fwn_DataWyst, fwn_NrPelny, a.adrh_Nazwa, fwn_WartBrutto, fwn_Status,  fwn_Typ, fwn_Podtyp, fwn_DataSprz, fwn_DataWyst AS fwn_DataOtrzym, fwn_DoDokId, fwn_DoDokNrPelny,  fwn_DataWyst AS fwn_DataOper,  fwn_KhntId, fwn_RodzajOperacjiVat, fwn_KodRodzajuTransakcji,  fwn_KontrolaTyp, fwn_JestVatAuto, fwn_VatTyp FROM dfw__FakturyWewnetrzne f LEFT JOIN adr_Historia a ON f.fwn_KhntAdreshid  = a.adrh_Id WHERE f.fwn_Id = @fwnid x UNION SELECT dok_Id, dok_DataWyst, dok_NrPelny, a.adrh_Nazwa, dok_WartBrutto, dok_Status,  dok_Typ, dok_Podtyp, dok_DataMag, dok_DataOtrzym, dok_DoDokId, dok_DoDokNrPelny,  dok_DataWyst AS dok_DataOper,  dok_PlatnikId, dok_RodzajOperacjiVat, dok_KodRodzajuTransakcji,  CAST(NULL AS INT) AS dok_KontrolaTyp, dok_JestVatAuto, CAST(NULL AS INT) AS dok_VatTyp FROM dok__Dokument d LEFT JOIN adr_Historia a ON ISNULL(d.dok_PlatnikAdreshId,d.dok_OdbiorcaAdreshId) = a.adrh_Id WHERE d.dok_Id IN 	(SELECT ISNULL(dok_DoDokId,dok_Id) AS dok_Id 	 FROM (SELECT fwp_DokId FROM dfw_Pozycja 		WHERE fwp_IdFaktWewn=@fwnid AND fwp_DokId IS NOT NULL GROUP BY fwp_DokId) AS a 	  LEFT JOIN dok__Dokument ON a.fwp_DokId = dok_Id 	UNION SELECT dok_Id 	 FROM (SELECT fwp_DokId FROM dfw_Pozycja 		WHERE fwp_IdFaktWewn=@fwnid AND fwp_DokId IS NOT NULL GROUP BY fwp_DokId) AS c 	  LEFT JOIN dok__Dokument ON c.fwp_DokId = dok_Id)', N'@fwnid int', @fwnid = 1

execute sp_executesql N'SELECT fwn_Id, fwn_DataWyst, fwn_NrPelny, b.adrh_Nazwa, fwn_WartBrutto, fwn_Status,  fwn_Typ, fwn_Podtyp, fwn_DataSprz, fwn_DataWyst AS fwn_DataOtrzym, fwn_KorId, fwn_KorNrPelny,  fwn_DataWyst AS fwn_DataOper, fwn_KhntId, fwn_RodzajOperacjiVat, fwn_KodRodzajuTransakcji,  fwn_KontrolaTyp, fwn_JestVatAuto, fwn_VatTyp  FROM dfw__FakturyWewnetrzne f LEFT JOIN adr_Historia b ON f.fwn_KhntAdreshid = b.adrh_Id  WHERE (f.fwn_KorId = @dokid OR f.fwn_DoDokId = @dokid OR f.fwn_Id = @dokid) x',  N'@dokid int', @dokid = 1

SELECT fwv_VatId, fwv_VatProc, fwv_WartNetto, fwv_WartVat, fwv_WartBrutto FROM dfw_Vat WHERE fwv_DokId=1

IF object_id('tempdb..#tmp_TowTemp') IS NOT NULL  DROP TABLE #tmp_TowTemp CREATE TABLE #tmp_TowTemp (  [tmtw_TowId] [int] NOT NULL )

CREATE INDEX [IX_tmp_TowTemp] ON #tmp_TowTemp([tmtw_TowId])

INSERT INTO #tmp_TowTemp (tmtw_TowId) VALUES (1)

SELECT tw_Id, tw_Nazwa, tw_Symbol, tw_DostSymbol, tw_PKWiU, tw_Opis, vat_Id, vat_Stawka FROM dbo.tw__Towar   LEFT JOIN dbo.sl_StawkaVat ON vat_id = tw_IdVatZak   INNER JOIN #tmp_TowTemp ON tw_Id = tmtw_TowId

EXECUTE sp_executesql N'SELECT tw_Id, tw_Nazwa, tw_Symbol, tw_DostSymbol, tw_PKWiU, tw_Opis, vat_Id, vat_Stawka FROM tw__Towar LEFT JOIN sl_StawkaVat ON vat_id = tw_IdVatZak WHERE tw_id = @twid',  N'@twid int', @twid = 1

SELECT fwp_Id, fwp_DoId, fwp_Status, fwp_IdFaktWewn, fwp_DokId, fwp_PozId, fwp_TowId, fwp_TowRodzaj, fwp_Opis, fwp_Ilosc, fwp_Jm, fwp_CenaWaluta, fwp_CenaNetto, fwp_CenaBrutto, fwp_Rabat, fwp_WartWaluta, fwp_WartNetto, fwp_WartVat, fwp_WartBrutto, fwp_VatId, fwp_VatProc, fwp_Waluta, fwp_WalutaKurs, fwp_WalutaLiczbaJednostek, fwp_WalutaRodzajKursu, fwp_WalutaDataKursu, fwp_WalutaIdBanku, fwp_KategoriaId, fwp_PozDoId FROM dfw_Pozycja WHERE fwp_Id = 1

SELECT tw_Id, tw_Nazwa, tw_Symbol, tw_DostSymbol, tw_PKWiU, tw_Opis FROM dbo.tw__Towar   INNER JOIN #tmp_TowTemp ON tw_Id = tmtw_TowId

EXECUTE sp_executesql N'SELECT tw_Id, tw_Nazwa, tw_Symbol, tw_DostSymbol, tw_PKWiU, tw_Opis FROM tw__Towar WHERE tw_id = @twid',  N'@twid int', @twid = 1

SELECT fwp_Id, fwp_DoId, fwp_Status, fwp_IdFaktWewn, fwp_DokId, fwp_PozId, fwp_TowId, fwp_TowRodzaj, fwp_Opis, fwp_Ilosc, fwp_Jm, fwp_CenaWaluta, fwp_CenaNetto, fwp_CenaBrutto, fwp_Rabat, fwp_WartWaluta, fwp_WartNetto, fwp_WartVat, fwp_WartBrutto, fwp_VatId, fwp_VatProc, fwp_Waluta, fwp_WalutaKurs, fwp_WalutaLiczbaJednostek, fwp_WalutaRodzajKursu, fwp_WalutaDataKursu, fwp_WalutaIdBanku, fwp_KategoriaId, fwp_PozDoId FROM dfw_Pozycja WHERE fwp_IdFaktWewn=1 ORDER BY fwp_Id

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_WalutaRodzajKursu, dok_WalutaDataKursu, dok_WalutaIdBanku FROM dbo.fnSel_InicjujNowaFW(1,1,1,1)

SELECT ?=dok_RodzajOperacjiVat FROM dok__Dokument WHERE dok_Typ=1 AND dok_Id=1

SELECT ob_Id, ob_DoId, ob_Znak, ob_Status, ob_DokHanId, ob_DokMagId, ob_TowId, ob_TowRodzaj, ob_Opis, ob_DokHanLp, ob_DokMagLp, ob_Ilosc, ob_IloscMag, ob_Jm, ob_CenaMag, ob_CenaWaluta, ob_CenaNetto, ob_CenaBrutto, ob_Rabat, ob_WartMag, ob_WartNetto, ob_WartVat, ob_WartBrutto, ob_VatId, ob_VatProc, ob_Termin, ob_MagId, ob_NumerSeryjny, ob_KategoriaId, dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek, dok_WalutaRodzajKursu, dok_WalutaDataKursu, dok_WalutaIdBanku FROM dbo.fnSel_PoKorekcieFWn(1,1)

SELECT ?=COUNT(dok_RodzajOperacjiVat)

execute sp_executesql N'SELECT x FROM dfw_Pozycja JOIN dfw__FakturyWewnetrzne ON fwp_IdFaktWewn = fwn_Id WHERE fwp_DoId=@doid AND fwn_Typ=1 AND (fwn_Status=1 OR fwp_IdFaktWewn=1) ORDER BY fwn_DataWyst ASC, fwn_Id ASC',  N'@doid int', @doid = 1

execute sp_executesql N'SELECT x FROM dfw_Pozycja JOIN dfw__FakturyWewnetrzne ON fwp_IdFaktWewn = fwn_Id WHERE fwp_DoId=@doid AND fwn_Typ=1 AND fwn_Status=1 ORDER BY fwn_DataWyst ASC, fwn_Id ASC',  N'@doid int', @doid = 1

execute sp_executesql N'SELECT x FROM dfw_Pozycja JOIN dfw__FakturyWewnetrzne ON fwp_IdFaktWewn = fwn_Id WHERE fwp_DoId=@doid AND fwn_Typ<>1 ORDER BY fwn_DataWyst ASC, fwn_Id ASC',  N'@doid int', @doid = 1

execute sp_executesql N'SELECT x FROM dfw_Pozycja JOIN dfw__FakturyWewnetrzne ON fwp_IdFaktWewn = fwn_Id WHERE fwp_DoId=@doid AND fwn_Typ<>1 AND fwn_Status=1 ORDER BY fwn_DataWyst ASC, fwn_Id ASC',  N'@doid int', @doid = 1

SELECT ? = dok_StatusKsieg FROM dok__Dokument WHERE dok_Id = 1

SELECT nzf_Id, nzf_Typ FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 AND nzf_Podtyp = 1

SELECT ddo_IdUio AS uio_Id, dd_Id, dd_DokTyp, dd_DokPodtyp, ddo_TypOperacji FROM dok_DokumentDefiniowalnyOperacja, dok_DokumentDefiniowalny WHERE dd_Id = ddo_IdDD

SELECT	dd_Id, dd_Nazwa, dd_DokTyp, dd_DokPodtyp  FROM dok_DokumentDefiniowalny WHERE dd_DokTyp IN (1) AND (dd_PokazFiltr & 1) > 0

select kh_EMail from kh__Kontrahent inner join dok__dokument on dok_PlatnikId = kh_Id where dok_id in ( 1 )

SELECT ? = dok_StatusKsieg FROM dok__Dokument WHERE dok_DoDokId = 1 AND dok_Typ IN (10,11)

select ? = dok_dodokid from dok__dokument where dok_id = 1

SELECT DISTINCT x1.dok_Id FROM dok__dokument x1 JOIN xkh_Ewid x2 ON x1.dok_PlatnikId = x2.khx_IdSource

SELECT DISTINCT x1.dok_Id FROM dok__Dokument x1 JOIN kh__kontrahent x2 ON x1.dok_PlatnikId = x2.kh_id INNER JOIN kh_CechaKh x3 ON x3.ck_IdKhnt = x2.kh_Id INNER JOIN sl_CechaKh x4 ON x4.ckh_Id = x3.ck_IdCecha

SELECT DISTINCT x2.ob_dokhanid FROM dok_pozycja x2 JOIN xtw_Ewid x3 ON x2.ob_TowId = x3.twx_IdSource

SELECT DISTINCT x1.ob_dokhanid from dok_pozycja x1

SELECT DISTINCT x1.dok_Id FROM dok__dokument x1

SELECT DISTINCT x1.dok_Id FROM dok_Pozycja x2 LEFT JOIN dok__Dokument x7 ON x2.ob_DokMagId = x7.dok_Id   LEFT JOIN dok__Dokument x1 ON x7.dok_DoDokId = x1.dok_Id LEFT JOIN (SELECT x4.mr_PozId, x6.ob_NumerSeryjny  FROM dok_MagRuch x4   JOIN dok_MagRuch x5 ON x5.mr_Id = x4.mr_SeriaId   JOIN dok_Pozycja x6 ON x6.ob_Id = x5.mr_PozId) AS x3 ON ob_Id = x3.mr_PozId

SELECT DISTINCT x1.dok_Id FROM dok__Dokument x1 JOIN kh__kontrahent x2 ON x1.dok_PlatnikId = x2.kh_id

SELECT ? = fwn_StatusKsieg FROM dfw__FakturyWewnetrzne WHERE fwn_Id = 1

SELECT DISTINCT x1.dok_Id FROM dok_Pozycja x2 LEFT JOIN dok__Dokument x1 ON x2.ob_DokHanId = x1.dok_Id LEFT JOIN (SELECT x4.mr_PozId, x6.ob_NumerSeryjny  FROM dok_MagRuch x4   JOIN dok_MagRuch x5 ON x5.mr_Id = x4.mr_SeriaId   JOIN dok_Pozycja x6 ON x6.ob_Id = x5.mr_PozId) AS x3 ON ob_Id = x3.mr_PozId

SELECT DISTINCT x1.ob_dokhanid FROM dok_Pozycja x1 JOIN sl_PrzyczynaKorekty x2 ON x1.ob_PrzyczynaKorektyId = x2.pkr_Id

SELECT iw_Status FROM iw__Dokument WHERE iw_Id = 1

SELECT DISTINCT iwp_IdTowaru FROM iw_Pozycja WHERE iwp_DoDokId IN (1)

SELECT DISTINCT x1.kkp_IdKorKoszt FROM kor_Pozycja x1 JOIN dok__Dokument x3 ON x1.kkp_DokId = x3.dok_Id OR x1.kkp_KorId = x3.dok_Id JOIN xkh_Ewid x2 ON x3.dok_PlatnikId = x2.khx_IdSource

SELECT DISTINCT x1.kkp_IdKorKoszt FROM kor_Pozycja x1 JOIN dok__Dokument x5 ON x1.kkp_DokId = x5.dok_Id OR x1.kkp_KorId = x5.dok_Id JOIN kh__Kontrahent x2 ON x5.dok_PlatnikId = x2.kh_Id INNER JOIN kh_CechaKh x3 ON x3.ck_IdKhnt = x2.kh_Id INNER JOIN sl_CechaKh x4 ON x4.ckh_Id = x3.ck_IdCecha

SELECT DISTINCT x1.kkp_IdKorKoszt FROM kor_Pozycja x1 JOIN dok__Dokument x5 ON x1.kkp_DokId = x5.dok_Id OR x1.kkp_KorId = x5.dok_Id JOIN dok_Pozycja x2 ON x5.dok_Id = ISNULL(x2.ob_DokHanId, x2.ob_DokMagId) JOIN xtw_Ewid x3 ON x2.ob_TowId = x3.twx_IdSource

SELECT DISTINCT x1.kkp_IdKorKoszt FROM kor_Pozycja x1 JOIN dok__Dokument x5 ON x1.kkp_DokId = x5.dok_Id OR x1.kkp_KorId = x5.dok_Id JOIN dok_Pozycja x2 ON x5.dok_Id = ISNULL(x2.ob_DokHanId, x2.ob_DokMagId)

SELECT DISTINCT x1.kkp_IdKorKoszt FROM kor_Pozycja x1 JOIN dok__Dokument x2 ON x1.kkp_DokId = x2.dok_Id OR x1.kkp_KorId = x2.dok_Id

SELECT DISTINCT x1.kkn_Id FROM kor__KorektaKosztow x1

SELECT DISTINCT x1.kkp_IdKorKoszt FROM dok_Pozycja x2 LEFT JOIN kor_Pozycja x1 ON x1.kkp_DokId = ISNULL(x2.ob_DokHanId, x2.ob_DokMagId) OR x1.kkp_KorId = ISNULL(x2.ob_DokHanId, x2.ob_DokMagId) LEFT JOIN (SELECT x4.mr_PozId, x6.ob_NumerSeryjny FROM dok_MagRuch x4 JOIN dok_MagRuch x5 ON x5.mr_Id = x4.mr_SeriaId JOIN dok_Pozycja x6 ON x6.ob_Id = x5.mr_PozId) AS x3 ON x2.ob_Id = x3.mr_PozId

SELECT DISTINCT x1.dok_Id FROM dok__dokument x1 JOIN xkh_Ewid x2 ON x1.dok_OdbiorcaId = x2.khx_IdSource

SELECT DISTINCT x1.dok_Id FROM dok__Dokument x1 JOIN kh__kontrahent x2 ON x1.dok_OdbiorcaId = x2.kh_id INNER JOIN kh_CechaKh x3 ON x3.ck_IdKhnt = x2.kh_Id INNER JOIN sl_CechaKh x4 ON x4.ckh_Id = x3.ck_IdCecha

SELECT DISTINCT x2.ob_DokHanId FROM dok_pozycja x2 JOIN xtw_Ewid x3 ON x2.ob_TowId = x3.twx_IdSource

SELECT DISTINCT x1.ob_DokHanId from dok_pozycja x1

SELECT DISTINCT x1.dok_Id FROM dok_Pozycja x2 LEFT JOIN dok__Dokument x1 ON x2.ob_DokHanId = x1.dok_Id

SELECT ? = kkn_StatusKsieg FROM kor__KorektaKosztow WHERE kkn_Id = 1

SELECT iw_Status FROM iw__Dokument WHERE iw_Id IN (1)

UPDATE iw__Dokument SET iw_IdIWcRaport = 1 WHERE iw_Id = 1

SELECT COUNT( mr_Id ) AS mm_MrLiczba, mr_TowId FROM dok_MagRuch GROUP BY mr_TowId

SELECT workstation, username FROM tav_blokada WHERE obid=1 AND obtype=1

SELECT ? = h.dok_Id FROM dok__dokument m JOIN dok__dokument h ON m.dok_DoDokId = h.dok_Id WHERE m.dok_Id = ?

SELECT DISTINCT x2.ob_dokmagid FROM dok_pozycja x2 JOIN xtw_Ewid x3 ON x2.ob_TowId = x3.twx_IdSource

SELECT DISTINCT x1.ob_dokmagid from dok_pozycja x1

SELECT DISTINCT x1.dok_Id FROM dok_Pozycja x2 LEFT JOIN dok__Dokument x1 ON x2.ob_DokMagId = x1.dok_Id LEFT JOIN (SELECT x4.mr_PozId, x6.ob_NumerSeryjny  FROM dok_MagRuch x4   JOIN dok_MagRuch x5 ON x5.mr_Id = x4.mr_SeriaId   JOIN dok_Pozycja x6 ON x6.ob_Id = x5.mr_PozId) AS x3 ON ob_Id = x3.mr_PozId

SELECT dok_DstNr FROM dok__Dokument WHERE dok_Id=1

SELECT DISTINCT x1.dnk_Id FROM dnk__NotaKorygujaca x1 JOIN xkh_Ewid x2 ON x1.dnk_OdbiorcaId = x2.khx_IdSource

SELECT DISTINCT x1.dnk_Id FROM dnk__NotaKorygujaca x1 JOIN kh__kontrahent x2 ON x1.dnk_OdbiorcaId = x2.kh_id INNER JOIN kh_CechaKh x3 ON x3.ck_IdKhnt = x2.kh_Id INNER JOIN sl_CechaKh x4 ON x4.ckh_Id = x3.ck_IdCecha

SELECT DISTINCT x1.dnk_Id FROM dnk__NotaKorygujaca x1

SELECT ? = dok_Id, ? = dok_Typ, ? = dok_Podtyp FROM dok__Dokument WHERE dok_Id IN (SELECT TOP 1 dnkd_IdDok FROM dnk_NotaDokKorygowane WHERE dnkd_IdNota = 1)

select fod_Id from fo_ObiektDefinicja where fod_IdModulu = 1

SELECT uio_StrId, uio_Typ FROM ui_Operacja WHERE uio_Id = 1

SELECT ? = COUNT(*) FROM ui_OperacjaModul WHERE uiom_IdOperacji = 1 AND uiom_IdWzorcaModulu = (SELECT uim_IdWzorca FROM ui_Modul WHERE uim_Id = 1)

select ?=dok_Podtyp, ?=dok_NrPelny, ?=dok_KatId, ?=dok_Uwagi, ?=dok_StatusKsieg, ?=(case when dkp_DataOtrzymaniaJakoDataDlaBlokadyOkresu = 1 then dok_DataOtrzym else dok_DataWyst end) from dok__dokument
left join dok_Parametr on dok_Typ = dkp_Typ and dok_Podtyp = dkp_Podtyp and ISNULL(dok_DefiniowalnyId, 0) = dkp_DefiniowalnyId
where dok_id=1

select ?=iw_NrPelny, ?=iw_KatId, ?=iw_Uwagi, ?=iw_DataWyst from iw__Dokument
where iw_Id=1

select ?=kkn_Podtyp, ?=kkn_NrPelny, ?=kkn_KatId, ?=kkn_Uwagi, ?=kkn_StatusKsieg, ?=kkn_DataWyst from kor__KorektaKosztow
where kkn_id=1

select ?=dnk_Podtyp, ?=dnk_NrPelny, ?=dnk_KatId, ?=dnk_Uwagi, ?=dnk_DataWyst from dnk__NotaKorygujaca
where dnk_id=1

select ?=fwn_Podtyp, ?=fwn_NrPelny, ?=fwn_KatId, ?=fwn_Uwagi, ?=fwn_StatusKsieg, ?=fwn_DataWyst from dfw__FakturyWewnetrzne
where fwn_id=1

select nzf_Id
 from nz__Finanse
 where nzf_IdDokumentAuto = 1

select nzf_Id
 from nz__Finanse
 where nzf_IdDokumentAuto = 1
		and nzf_Import in ( 3 )

update dok__Dokument set
 dok_KatId = ?, dok_Uwagi = ?

 where dok_Id = ?

update dok__Dokument set
  dok_Uwagi = ?
 where (dok_DoDokId = 1 and  1 = ( select top 1 dkp_PrzeniesUwagi from dok_Parametr where dkp_Typ = 1 and dkp_Podtyp = 1) )

update iw__Dokument set
 iw_KatId = ?, iw_Uwagi = ?
 where iw_Id = ?

update kor__KorektaKosztow set
 kkn_KatId = ?, kkn_Uwagi = ?

 where kkn_Id = ?

update dnk__NotaKorygujaca set
 dnk_KatId = ?, dnk_Uwagi = ?
 where dnk_Id = ?

update dfw__FakturyWewnetrzne set
 fwn_KatId = ?, fwn_Uwagi = ?

 where fwn_Id = ?

update nz__Finanse set
 nzf_IdKategorii = ?  where nzf_IdDokumentAuto = 1 and nzf_Typ in (39, 40 )  and nzf_Typ in ( select fin_TypDok from dks_ParametrFinansowy where fin_PrzepisujKatZDok = 1 )

SELECT dok_FakturaUproszczona FROM dok__Dokument WHERE dok_Id = 1

SELECT DISTINCT dok_Typ, dok_Podtyp FROM dok__Dokument WHERE dok_DoDokId IN (1)

SELECT DISTINCT nzf_Typ FROM nz__Finanse where nzf_IdDokumentAuto IN (1) AND nzf_Typ in (17,18)

SELECT COUNT(*) AS cnt FROM dok__Dokument WHERE dok_Id IN (1) AND dok_KwDoZaplaty IS NOT NULL AND dok_KwDoZaplaty > 0

IF object_id('tempdb..#tmp_WzorceDlaTypu') IS NOT NULL  DROP TABLE #tmp_WzorceDlaTypu

SELECT IDENTITY(int,1,1) AS lp, wzw_Id, wzw_Nazwa, wzw_IloscKopii INTO #tmp_WzorceDlaTypu FROM x_Tabela WHERE wzw_Typ = 1 AND wzw_Zablokowany = 0 AND wzw_Widoczny = 1 ORDER BY wzw_Nazwa

SELECT * FROM #tmp_WzorceDlaTypu

SELECT wzd_WzorzecId FROM wy_WzDomyslny INNER JOIN vwp_wy_Wzorzec ON wzd_WzorzecId = wzw_Id WHERE wzd_Typ = 1 AND wzd_NazwaKomputera = 'x'

SELECT wzu_IdWzorca FROM wy_WzorzecUzytkownik WHERE wzu_Typ = 1 AND wzu_IdUzytkownika = 1

SELECT wzm_IdWzorca FROM wy_WzorzecMagazyn WHERE wzm_Typ = 1 AND wzm_IdMagazynu = 1

SELECT wzd_WzorzecId FROM wy_WzDomyslny INNER JOIN vwp_wy_Wzorzec ON wzd_WzorzecId = wzw_Id WHERE wzd_Typ = 1 ORDER BY wzd_NazwaKomputera ASC

SELECT kh_WzwIdFS, kh_WzwIdWZ, kh_WzwIdWZVAT, kh_WzwIdZK, kh_WzwIdZKZAL FROM kh__Kontrahent WHERE kh_Id = 1

SELECT wyd_NazwaDrukarki FROM wy_DrukarkaDomyslna

select mag_Id, mag_Symbol, mag_Nazwa, mag_Glowny from vwp_sl_Magazyn WHERE mag_Glowny = 1

SELECT TOP 1 ?=mag_id FROM sl_Magazyn WHERE mag_Glowny = 1

SELECT TOP 1 nzf_Id FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 AND nzf_Typ = 18 ORDER BY nzf_Id

SELECT TOP 1 nzf_Id FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 AND nzf_Typ = 17 ORDER BY nzf_Id

SELECT x_Kolumna
FROM par__Ewid
INNER JOIN par_EwidProfil ON par__Ewid.pe_Id = par_EwidProfil.pep_IdObiektu
AND par_EwidProfil.pep_IdUzytkownika = ?

SELECT
		?=	pd_Blokada.bl_BlokadaSelvan
	,	?=	pd_Blokada.bl_BlokadaKorv

FROM par__Ewid
INNER JOIN pd_Blokada		ON par__Ewid.pe_Id = pd_Blokada.bl_ParamEwidId
INNER JOIN par_EwidProfil	ON par__Ewid.pe_Id = par_EwidProfil.pep_IdObiektu
								AND par_EwidProfil.pep_IdUzytkownika = ?

SELECT * FROM rb__RachBankowy WHERE rb_Status<>'U' AND rb_TypObiektu = 0 AND rb_Podstawowy = 1

SELECT * FROM rb__RachBankowy WHERE rb_Status<>'U' AND rb_TypObiektu = 1 AND rb_Podstawowy = 1 AND rb_IdObiektu = 1

SELECT adrh_NazwaPelna, adrh_Adres, adrh_Kod, adrh_Miejscowosc FROM adr_Historia WHERE adrh_Id = 1

SELECT top 1 * FROM dok_Promocja WHERE pc_Id=1

SELECT * FROM dok_PromocjaKontrahent WHERE pck_IdPromocja = 1

SELECT * FROM dok_PromocjaTowar WHERE pct_IdPromocja = 1

select ?=dok_typ, ?=dok_NrPelny, ?=dok_CenyTyp from dok__dokument
where dok_id=1

SELECT TOP 1
twp_WalutaCeny1, twp_WalutaCeny2, twp_WalutaCeny3, twp_WalutaCeny4, twp_WalutaCeny5,
twp_WalutaCeny6, twp_WalutaCeny7, twp_WalutaCeny8, twp_WalutaCeny9, twp_WalutaCeny10,
twp_KursCeny1, twp_KursCeny2, twp_KursCeny3, twp_KursCeny4, twp_KursCeny5,
twp_KursCeny6, twp_KursCeny7, twp_KursCeny8, twp_KursCeny9, twp_KursCeny10
FROM tw_Parametr

SELECT dok_Waluta, dok_WalutaKurs, dok_WalutaLiczbaJednostek FROM dok__Dokument WHERE dok_Id = 1

SELECT tc_CenaNetto1, tc_CenaBrutto1, tc_Narzut1, tc_Marza1, tc_idTowar FROM tw_cena WHERE tc_idTowar in
(SELECT ob_towid FROM dok_Pozycja WHERE x_Kolumna=1) ORDER BY tc_idTowar ASC

SELECT twp_DomNarzut1 FROM tw_Parametr

SELECT TOP 1 ?=1, ?=wl_LiczbaJednostek
FROM sl_WalutaKurs
  LEFT JOIN sl_Waluta ON wk_IdWaluty=wl_Id
WHERE wk_Data<=GetDate() AND wk_Symbol=? ORDER BY wk_Data DESC

select ? = tc_CenaNetto0 from tw_Cena where tc_idTowar=1

DECLARE @nTwId int
SET @nTwId = ?
SELECT ?=max(pc_rabat)	FROM dok_promocja
LEFT JOIN dok_PromocjaTowar ON pct_IdPromocja = pc_Id
WHERE (pc_TwGrId = (SELECT tw_IdGrupa FROM tw__towar WHERE tw_id = @nTwId )
	or (pc_TwGrId is null AND pc_WyborTw = 0) or (pc_WyborTw = 1 AND pct_IdTowaru = @nTwId ) )
	AND pc_CenyPoziom = 1 AND pc_NieAktywna = 0
	AND pc_CenyPoziom>0
AND dbo.fnSel_PromocjaCzyDostepna( pc_Id, 1) = 1

DECLARE @nTwId int
SET @nTwId = ?
SELECT pc_CenyPoziom, max(pc_rabat) as pc_rabat FROM dok_promocja
LEFT JOIN dok_PromocjaTowar ON pct_IdPromocja = pc_Id
WHERE (pc_TwGrId = (SELECT tw_IdGrupa FROM tw__towar WHERE tw_id = @nTwId )
	or (pc_TwGrId is null AND pc_WyborTw = 0) or (pc_WyborTw = 1 AND pct_IdTowaru = @nTwId ) )
AND pc_CenyPoziom>0 AND pc_NieAktywna = 0
AND dbo.fnSel_PromocjaCzyDostepna( pc_Id, 1) = 1
group by pc_CenyPoziom order by pc_CenyPoziom

SELECT pc_MultiStore FROM dok_Promocja WHERE pc_Id = 1

select distinct pc_Nazwa from dok_Promocja

select count(tw_Id) as liczba from tw__Towar where tw_Id in (1) and tw_Zablokowany = 0

select count(kh_Id) as liczba from kh__Kontrahent where kh_Id in (1) and kh_Zablokowany = 0

SELECT TOP 1 ?=1, ?=wl_LiczbaJednostek
FROM sl_WalutaKurs
  LEFT JOIN sl_Waluta ON wk_IdWaluty=wl_Id
 WHERE wl_Symbol = 'x'
  AND wk_Data<=1
 ORDER BY wk_Data DESC, wk_Id DESC

SELECT * FROM ewa__EwidencjeAkcyzowe WHERE ewa_Id = 1

select ?=count(*) from ewa__EwidencjeAkcyzowe
 where ewa_PozId = 1 and ewa_DokId = 1 and ewa_Bufor = 0

select top 1 tw_Id, tw_Symbol, tw_Nazwa, tw_KodTowaru from tw__Towar where tw_Id = 1

select kh_Id, kh_Symbol, kh_PESEL, adr_Nazwa, adr_Ulica
		, adr_NrDomu, adr_NrLokalu, adr_Kod, adr_Miejscowosc, adr_NIP
 from kh__Kontrahent left join adr__Ewid on kh_Id = adr_IdObiektu and adr_TypAdresu = 1
 where kh_Id = 1

select ewa_Id from ewa__EwidencjeAkcyzowe
 where ewa_DokId = 1 and ewa_Id != 1

select x_Kolumna, ewa_Grupa from ewa__EwidencjeAkcyzowe as EwidencjeAkcyzowe   order by ewa_Grupa , ewa_Id

select TOP 1 ewa_Id from ewa__EwidencjeAkcyzowe

select ?=count(*) from ui_Funkcja

select mag_Id from sl_Magazyn WHERE mag_Status=1
 and (NOT EXISTS (select pf_IdObiektu FROM sl_MagazynProfil WHERE pf_IdObiektu = mag_Id AND pf_IdUzytkownika = 1))

select ( mag_Symbol + ' - ' + mag_Nazwa ) as nazwa from sl_Magazyn where mag_Id in (1)

select ? = wbn_Id from sl_WalutaBank where wbn_Id = 1

SELECT nzf_Typ, nzf_Data, nzf_IdWaluty FROM nz__Finanse WHERE nzf_Id = 1

SELECT ?=wbn_Id FROM sl_WalutaBank WHERE wbn_Podstawowy = 1

SELECT adr_Id FROM adr__Ewid WHERE adr_TypAdresu = 1 AND adr_IdObiektu = 1

SELECT kh_Zablokowany FROM kh__Kontrahent WHERE kh_Id = 1

SELECT ?=COUNT( * ) FROM pd_Uzytkownik WHERE uz_Id = 1

SELECT ?=COUNT( * ) FROM sl_Kategoria WHERE kat_Id = 1

SELECT dkr_NrPelny, dko_Konto, CASE WHEN dko_KwotaWn IS NULL THEN 1 ELSE 1 END AS Strona FROM nz_RozDekret INNER JOIN dkr_Pozycja ON dko_Id = nzd_IdDekretu INNER JOIN dkr__Dokument ON dkr_Id = dko_IdDokumentu WHERE nzd_IdRozrachunku = 1 AND nzd_IdRoku = 1

SELECT ?=COUNT( * ) FROM kh__Kontrahent WHERE kh_Id = 1 AND kh_Zablokowany = 0

SELECT ?=COUNT( * ) FROM pr_Pracownik WHERE pr_Id = 1

SELECT ?=COUNT( * ) FROM is__Instytucja WHERE is_Id = 1

SELECT ?=COUNT( * ) FROM pd_Wspolnik WHERE pw_Id = 1

SELECT  dkr_Id, dkr_NrPelny, dkr_IdDokImport  FROM         dbo.dkr__Dokument  WHERE     (dkr_ImportPochodzenie = 4) AND (dkr_TypDokImport = 19 OR  dkr_TypDokImport = 20) AND dkr_IdDokImport = 1

SELECT ? = COUNT(*) FROM nz_FinanseSplata WHERE (nzs_IdSplaty = 1 OR nzs_IdDlugu = 1) AND nzs_MetodaKasowa = 1 AND nzs_StatusKsieg NOT IN (0, 2, 5)

DECLARE @PracownikId INT; SET @PracownikId = ?;

DECLARE @InstytucjaId INT; SET @InstytucjaId = ?;

DECLARE @WspolnikId INT; SET @WspolnikId = ?;

SELECT nzf_Id, nzf_Typ, nzf_WartoscWaluta, nzf_IdWaluty, nzf_Data FROM nz__Finanse WHERE nzf_TypObiektu = 1 AND nzf_IdObiektu = 1 AND nzf_IdWaluty='x' AND nzf_WartoscWaluta > 0 AND nzf_Typ = 1 ORDER BY nzf_TerminPlatnosci ASC

SELECT adrh_NazwaPelna FROM adr_Historia WHERE adrh_Id = 1

SELECT nzf_NumerPelny, nzf_IdWaluty, nzf_WartoscPierwotnaWaluta, nzs_WartoscWaluta AS WartoscSplatyWaluta, nzs_WartoscWalutaDlugu AS WartoscDluguWaluta, nzf_Data
FROM nz_FinanseSplata a
INNER JOIN nz__Finanse b ON a.nzs_IdDlugu = b.nzf_id
WHERE a.nzs_IdSplaty = 1
UNION
SELECT nzf_NumerPelny, nzf_IdWaluty, nzf_WartoscPierwotnaWaluta, nzs_WartoscWalutaDlugu AS WartoscSplatyWaluta, nzs_WartoscWaluta AS WartoscDluguWaluta, nzf_Data
FROM nz_FinanseSplata a
INNER JOIN nz__Finanse b ON a.nzs_IdSplaty = b.nzf_id
WHERE a.nzs_IdDlugu = 1

UPDATE nz__Finanse SET nzf_Import=1 WHERE nzf_Id=1

UPDATE nz__Finanse SET nzf_Import=CASE WHEN Exists(SELECT nzd_IdRozrachunku FROM nz_RozDekret WHERE nzd_IdRozrachunku=1) THEN 1 WHEN Exists(SELECT rkd_Id FROM nz_RaportKasowyDokumentKasowy WHERE rkd_IdDK=1) THEN 1 ELSE 1 END WHERE nzf_Typ=1 AND nzf_Id=1

UPDATE nz__Finanse SET nzf_Import=CASE WHEN Exists(SELECT nzd_IdRozrachunku FROM nz_RozDekret WHERE nzd_IdRozrachunku=1) THEN 1 WHEN Exists(SELECT wbo_Id FROM nz_WyciagBankowyOperacjaBankowa WHERE wbo_IdOB=1) THEN 1 ELSE 1 END WHERE nzf_Typ=1 AND nzf_Id=1

UPDATE nz__Finanse SET nzf_Import=1 WHERE nzf_Typ=1 AND nzf_Id=1

DECLARE @dokType		INT
DECLARE @dokId			INT
DECLARE @newStatus		INT
DECLARE @currentStatus	INT

SET @newStatus =		?
SET @currentStatus =	?
SET @dokType =		?
SET @dokId =			?

UPDATE nz__Finanse
SET nzf_Import=@newStatus
WHERE
		nzf_Import =	@currentStatus
	AND	nzf_Typ =		@dokType
	AND nzf_Id =		@dokId

SELECT nzf_Import FROM nz__Finanse WHERE nzf_Id=1 AND nzf_Typ=1

SELECT ?=ks_Wielowalutowa FROM dks_Kasa WHERE ks_Id = 1

SELECT ?=ks_Waluta FROM dks_Kasa WHERE ks_Id = 1

SELECT ?=COUNT( * ) FROM nz__Finanse WHERE nzf_IdKasy = 1 AND nzf_Typ = 1 AND DATEPART(YEAR, nzf_Data) = 1

SELECT ?=rk_Nr FROM nz_RaportKasowy WHERE rk_Id=(SELECT rkd_IdRK FROM nz_RaportKasowyDokumentKasowy WHERE rkd_IdDK=1)

SELECT d.dok_Podtyp FROM dok__Dokument d LEFT JOIN dok__Dokument a ON d.dok_Id = a.dok_DoDokId AND a.dok_Typ = 1 WHERE a.dok_Id = 1

SELECT nzf_Id AS [#id], nzf_NumerPelny, nzf_Typ FROM nz__Finanse WHERE nzf_Typ IN (1)

SELECT ?=nzf_Typ FROM nz__Finanse WHERE nzf_Id = 1

SELECT ? = wngl_id FROM wy_naglowek WHERE wngl_TypNaglowka=2 AND wngl_Standardowy=1

select rb_Id, rb_Numer from rb__RachBankowy where rb_Ebank = 1

select rb_Id, rb_Numer from rb__RachBankowy where rb_Ebank = 1 and rb_Id <> 1

SELECT rb_Id, rb_Numer FROM rb__RachBankowy WHERE rb_Ebank = 1 and rb_Id <> 1

SELECT rb_Id, rb_Numer FROM rb__RachBankowy WHERE rb_Id = 1

UPDATE rb__RachBankowy SET rb_Podstawowy = 0 WHERE rb_Podstawowy = 1 AND rb_Id <> 1 AND rb_TypObiektu = 1

UPDATE rb__RachBankowy SET rb_ZFSS = 0 WHERE rb_ZFSS = 1 AND rb_Id <> 1 AND rb_TypObiektu = 1

UPDATE rb__RachBankowy SET rb_US = 0 WHERE rb_US = 1 AND rb_Id <> 1 AND rb_TypObiektu = 1

UPDATE rb__RachBankowy SET rb_PodstawowyWirtualny = 0 WHERE rb_PodstawowyWirtualny = 1 AND rb_Id <> 1 AND rb_TypObiektu = 1

SELECT COUNT(1) ZliczWirtualne, ( SELECT COUNT(1) FROM rb__RachBankowy WHERE rb_Id <> 1 AND rb_PodstawowyWirtualny = 1 ) ZliczPodstawoweWirtualne FROM rb__RachBankowy WHERE rb_Id <> 1 AND rb_Wirtualny = 1

select count(*) as oczekujace_count from hb_TransakcjaOczekujaca where hbto_IdRachunkuBankowego = 1

select count(*) as trans_count from hb_TransakcjaElektroniczna where hbte_IdRachunkuBankowego = 1

SELECT COUNT(hb_IdTransakcji) AS HistoriaCount FROM hb_NaglowekIStopka INNER JOIN hb_Transakcja ON hb_IdNaglowek = hb_IdNaglowekTr WHERE hb_IdRachunku=1

SELECT COUNT(*) AS ilosc FROM hb_NaglowekIStopka JOIN rb__RachBankowy ON hb_IdRachunku = rb_Id AND rb_Id = ?

SELECT ?=fp_Id FROM sl_FormaPlatnosci WHERE fp_RachBankId = 1 AND fp_Typ = 1

DECLARE @idRachBankowego INT
SET @idRachBankowego = ?
SELECT ? = CONVERT( BIT,
		CASE WHEN EXISTS(
					SELECT wb_Id
					FROM nz_WyciagBankowy
					WHERE wb_IdRachunku = @idRachBankowego )
			THEN 1
			ELSE 0
		END
		)
;

DELETE FROM rb_RachBankowyHistoria WHERE rbh_IdRachunku = 1

DELETE FROM hb_Login WHERE hbl_IdRachunku = 1

SELECT rbd_id,rbd_SymbolBanku,rbd_Godzina FROM rb_RachBankowySynchDomyslne WHERE rbd_SymbolBanku = 1

SELECT rbe_Id FROM rb_RachBankowyPersonel WHERE rbe_IdRachunku=1 AND rbe_IdPersonelu=1 AND rbe_BezLoginu=1

SELECT rb_Id, rb_Numer, rb_Nazwa, rb_Bank, rb_Opis, rbe_BezLoginu  FROM rb__RachBankowy JOIN rb_RachBankowyPersonel ON rb_Id = rbe_IdRachunku  WHERE rb_TypObiektu = 1 AND rb_Status = 'x' AND rbe_IdPersonelu = 1 ORDER BY rb_Nazwa

SELECT rb_Id, rb_Numer, rb_Nazwa, rb_Bank, rb_Opis, rbe_BezLoginu  FROM rb__RachBankowy JOIN rb_RachBankowyPersonel ON rb_Id = rbe_IdRachunku  WHERE rbe_BezLoginu = 0 AND rb_TypObiektu = 1 AND rb_Status = 'x' AND rbe_IdPersonelu = 1 ORDER BY rb_Nazwa

SELECT nzf_Wartosc, nzf_WartoscWaluta, nzf_Kurs, nzf_IdWaluty FROM nz__Finanse WHERE nzf_IdRachunku = 1 AND nzf_Typ = 1

SELECT rb_Id, rb_Numer, rb_Nazwa, rb_Bank, rb_Opis FROM x_Tabela WHERE rb_TypObiektu = 1 AND rb_Status = 'x' ORDER BY rb_Nazwa

SELECT rb_Id, rb_Numer, rb_Nazwa, rb_Bank, rb_Opis FROM rb__RachBankowy WHERE rb_TypObiektu = 1 AND rb_Status = 'x' AND 1=0 ORDER BY rb_Nazwa

SELECT rb_Id, rb_Numer, rb_Podstawowy FROM rb__RachBankowy WHERE rb_IdObiektu=1 AND rb_TypObiektu=1AND rb_Status='x'

SET FMTONLY ON SELECT rb_Id, rb_Numer, rb_Podstawowy FROM rb__RachBankowy SET FMTONLY OFF

SELECT rb_Id FROM rb__RachBankowy WHERE rb_IdObiektu=1 AND rb_TypObiektu=1 AND rb_Status='x' AND rb_Podstawowy = 1

SELECT TOP 1 rb_Id FROM rb__RachBankowy WHERE rb_IdObiektu=1 AND rb_TypObiektu=1 AND rb_Status='x' ORDER BY rb_Id

SELECT rb_IdWaluty FROM rb__RachBankowy WHERE rb_Id = 1

SELECT ?=rb_IdWaluty FROM rb__RachBankowy WHERE rb_Id = 1

SELECT rb_Nazwa,rb_Numer,rb_Bank FROM rb__RachBankowy WHERE rb_Id = 1

SELECT rbh_Numer, rbh_Bank FROM rb_RachBankowyHistoria WHERE rbh_Id=1

SELECT rbh_Numer,rbh_Bank FROM rb_RachBankowyHistoria WHERE rbh_Id=1

SELECT ?=adrh_Nazwa FROM adr_Historia WHERE adrh_Id=?

SELECT ?=kat_Nazwa FROM sl_Kategoria WHERE kat_Id=?

select ?=gp_BlokujOperBankoweWSelvanie
from plb_Parametr
where gp_Id = 1
;

SELECT TOP 1 hb_DataUtworzeniaWyciagu FROM hb_NaglowekIStopka
WHERE hb_IdRachunku = 1
ORDER BY hb_Zrodlo DESC,hb_DataUtworzeniaWyciagu DESC

SELECT TOP 1 hbto_Id FROM hb_TransakcjaOczekujaca
WHERE hb_TransakcjaOczekujaca.hbto_IdRachunkuBankowego=1

select ?=uz_Imie, ?=uz_Nazwisko from pd_Uzytkownik where uz_Id=?

SELECT rb_Id FROM rb__RachBankowy WHERE rb_TypObiektu = 1 AND rb_IdObiektu = 1 AND rb_Status='x'

UPDATE rb__RachBankowy SET rb_Podstawowy = 0 WHERE rb_TypObiektu = 1 AND rb_IdObiektu = 1 AND rb_Podstawowy = 1

SELECT rb_Id,rb_Nazwa,rb_Numer,rb_Bank,rb_IBAN,rb_Podstawowy,rb_Opis,rb_TypObiektu,rb_IdWaluty FROM rb__RachBankowy

SELECT ?=pd_TypKadr FROM pd__Podmiot

SELECT rb_Id, rb_TypIdentyfikacjiPlatnosci, rb_Wirtualny, rb_Mnemonik, rb_Licznik FROM rb__RachBankowy WHERE rb_Id = 1

SELECT rb_Id, rb_TypIdentyfikacjiPlatnosci, rb_Wirtualny, rb_Mnemonik, rb_Licznik FROM rb__RachBankowy WHERE rb_PodstawowyWirtualny = 1

SELECT CONVERT(int,COUNT(1)) AS Zlicz FROM rb_RachBankowyWirtualny

UPDATE kh__Kontrahent SET kh_IdRachunkuWirtualnego = NULL WHERE kh_Id = 1;

UPDATE pr_Pracownik SET pr_IdRachunkuWirtualnego = NULL WHERE pr_Id = 1;

UPDATE is__Instytucja SET is_IdRachunkuWirtualnego = NULL WHERE is_Id = 1;

UPDATE pd_Wspolnik SET pw_IdRachunkuWirtualnego = NULL WHERE pw_Id = 1;

SELECT x_Kolumna FROM x_Tabela  WHERE x_Kolumna='x'

UPDATE [dbo].[nz_RaportKasowy] SET [rk_StatusKsiegowy]=? WHERE [rk_Id]=?;

UPDATE [dbo].[nz_RaportKasowy] SET [rk_StatusKsiegowy]=? WHERE [rk_Id]=? AND [rk_StatusKsiegowy]=?;

SELECT ?=[rk_StatusKsiegowy] FROM [dbo].[nz_RaportKasowy] WHERE [rk_Id]=?;

SELECT ?=[dkr_Id] FROM [dbo].[dkr__Dokument] WHERE [dkr_TypDokImport]=? AND [dkr_IdDokImport]=?;

DECLARE @typIn INT
DECLARE @typOut INT
SET @typIn = ?
SET @typOut = ?

DECLARE @waluta AS TWaluta
DECLARE @idWaluty AS INT
SET @waluta = ?
SET @idWaluty = ( SELECT wl_Id FROM sl_Waluta WHERE wl_Symbol = @waluta )
SELECT
	wln_Nominal	AS NOMINAL
,	wln_Opis	AS NAZWA_NOMINALU
FROM
	sl_WalutaNominal
WHERE
	wln_IdWaluty = @idWaluty
ORDER BY
	wln_Pozycja
;

DECLARE @idDK INT
SET @idDK = ?
SELECT ?=CONVERT(
		BIT
	,	CASE WHEN EXISTS(
					SELECT @idDK
					FROM nz_RaportKasowyDokumentKasowy
					WHERE rkd_IdDK = @idDK )
			THEN 1
			ELSE 0
		END
)
;

declare @idDK int
set @idDK=?
select ?=rk_Zatwierdzony, ?=rk_OkresOd, ?=rk_OkresDo
from nz_RaportKasowyDokumentKasowy
	left join nz_RaportKasowy on rkd_IdRK = rk_Id
where rkd_IdDK = @idDK
;

SELECT ?=ks_Waluta FROM dks_Kasa WHERE ks_Id = ?;

SELECT ?=nzf_Tytulem FROM nz__Finanse WHERE nzf_Id = ?;

SELECT ?=LTRIM(RTRIM(uz_Imie+' '+uz_Nazwisko)) FROM pd_Uzytkownik WHERE uz_Id = ?

DECLARE @idKasy INT
SET @idKasy = ?
SELECT
	? = ks_RK_Personalizacja
,	? = ks_RK_Kategoria
,	? = ks_RK_Okres
,	? = ks_RK_WieleZaOkres
,	? = ks_RK_AutoDodawanie
,	? = ks_RK_KategoriaKorekty
,	? = ks_RK_FormatNumeru
FROM
	dks_Kasa
WHERE
	ks_Id = @idKasy
;

DECLARE @typObiektu INT

SET @typObiektu=?

DECLARE @typObiektu INT
DECLARE @podtypObiektu INT

SET @typObiektu=?
SET @podtypObiektu=?

DECLARE @kategoria INT

SET @kategoria=?

SELECT
	nzf_IdObiektu		AS IDOBJ
,	1			AS KWOTA
-- rozrachunek
,	nzf_Id				AS ROZRACH_ID
,	@typ				AS ROZRACH_TYP
-- kurs
,	nzf_Kurs			AS KURS_WARTOSC
,	nzf_IdWaluty		AS KURS_WALUTA
,	nzf_RodzajKursu		AS KURS_RODZAJ
,	nzf_IdBanku			AS KURS_BANK
,	nzf_DataKursu		AS KURS_DATA
,	nzf_LiczbaJednostek AS KURS_LJ

SELECT
	?=IsNull(SUM( 1 ),CONVERT(MONEY,0))

SELECT
	?=COUNT(DISTINCT nzf_IdWaluty)

SELECT
	?=COUNT(DISTINCT nzf_Kurs)

SELECT DISTINCT
	SUM(nzf_WartoscWALUTA)		AS KWOTA
,	NULL						AS ROZRACH_ID
,	NULL						AS ROZRACH_TYP
,	nzf_Kurs					AS KURS_WARTOSC
,	nzf_IdWaluty				AS KURS_WALUTA
,	MIN(nzf_RodzajKursu)		AS KURS_RODZAJ
,	MIN(nzf_IdBanku)			AS KURS_BANK
,	MIN(nzf_DataKursu)			AS KURS_DATA
,	MIN(nzf_LiczbaJednostek)	AS KURS_LJ

DECLARE @typ INT

SET @typ=?

SELECT DISTINCT
	nzf_IdWaluty as WALUTA
,	nzf_Kurs

SELECT
	wl_Id						IDENT
,	wl_Symbol					SYMBOL
,	wl_Symbol+' '+wl_Nazwa		NAZWA
FROM
	sl_Waluta
WHERE
	wl_Aktywna<>0

;

SELECT rk_Id AS [#id] FROM nz_RaportKasowy

select nzf_Typ, nzf_IdKasy from nz__Finanse where nzf_Id = 1

SELECT TOP 1 ?=uz_Id FROM pd_Uzytkownik WHERE uz_IdKasy=1

DECLARE @idRachunku AS int
DECLARE @nrWyciagu AS TNrDok
DECLARE @dataWyciagu AS datetime
 SET @idRachunku = ?
SET @nrWyciagu = ?
SET @dataWyciagu = ?
 SELECT ?=CONVERT( BIT
,	CASE WHEN EXISTS(
		SELECT wb_Id FROM nz_WyciagBankowy
		WHERE 	wb_Nr = @nrWyciagu
			AND wb_IdRachunku=@idRachunku
			AND YEAR(wb_Data)=YEAR( @dataWyciagu )

	)
		THEN 1
		ELSE 0
	END
);

DECLARE @idWyciagu AS int

SET @idWyciagu = ?

SET @idWyciagu=				?

DECLARE @rb int
DECLARE @wbOd datetime
DECLARE @wbDo datetime
set @rb =	?
set @wbOd = ?
set @wbDo = ?
select ?= convert( bit,case when exists(
select wbo_Id from nz__Finanse left join nz_WyciagBankowyOperacjaBankowa on nzf_Id = wbo_IdOB
where
	nzf_IdRachunku = @rb
and	nzf_Data >= @wbOd and nzf_Data <= @wbDo
and wbo_Id is null )
	then 0
	else 1
	end
)
;

select ?=rtrim(ltrim(uz_Imie+' '+uz_Nazwisko)) from pd_Uzytkownik where uz_Id = ?

select ?=MAX(wb_OkresDo) from nz_WyciagBankowy where wb_IdRachunku=?

declare @dtDataOd datetime
declare @idRach int
set @idRach = ?
set @dtDataOd = ?
select ?=IsNull(wb_SaldoKoncowe,CONVERT(money,0))
from	nz_WyciagBankowy
where
	wb_IdRachunku=@idRach
and wb_Id =
	(
		select top 1 wb_Id
		from nz_WyciagBankowy
		where wb_OkresDo<@dtDataOd
		and wb_IdRachunku=@idRach
		order by wb_OkresDo desc
	)
;

declare @dataOB datetime
declare @rb int
set @dataOB = ?
set @rb = ?
select ? = CONVERT(bit,
case when exists(
select wb_Id from nz_WyciagBankowy where wb_IdRachunku=@rb
and wb_Zatwierdzony<>0
and wb_OkresOd <= @dataOB and wb_OkresDo >= @dataOB )
	then 1
	else 0
end )
;

declare @idOB int
set @idOB= ?
select ?=wb_Zatwierdzony, ?=wb_OkresOd, ?=wb_OkresDo
from nz_WyciagBankowyOperacjaBankowa
	left join nz_WyciagBankowy on wbo_IdWB = wb_Id
where wbo_IdOB = @idOB
;

select ?=rb_idWaluty from rb__RachBankowy
where rb_Id = ?
;

select ?=(rb_Nazwa+' ('+rb_Numer+')') from rb__RachBankowy where rb_Id=?;

select ?=rb_Bank from rb__RachBankowy where rb_Id=?;

select ?=rb_Id from rb__RachBankowy
where rb_Podstawowy<>0 and rb_TypObiektu=0 and rb_Status='N'
;

select ?=rb_IdKategorii from rb__RachBankowy where rb_Id=?;

declare @ident	int
declare @typ	int
set @ident =	?
set @typ =	?
select ? = convert(
		bit
	,	case when exists(	select nzf_Id from nz__Finanse
							where  nzf_Id = @ident and nzf_Typ = @typ	)
				then 1
				else 0
		end
)
;

declare @ident	int
set @ident =	?
select ? = nzf_Typ from nz__Finanse where  nzf_Id = @ident
;

declare @idOB int;
set @idOB = ?;
select ?=CONVERT(
		bit
	,	case when exists( select @idOB from nz_WyciagBankowyOperacjaBankowa where wbo_IdOB = @idOB )
			then 1
			else 0
		end
)
;

DECLARE @idOperacji INT
SET @idOperacji = ?
SELECT
	? = nzf_Data
,	? = nzf_IdRachunku
,	? = nzf_Import
, ? = wbo_IdWB
FROM nz__Finanse left join nz_WyciagBankowyOperacjaBankowa on nzf_Id = wbo_IdOB
WHERE nzf_Id = @idOperacji
;

declare @idOB int
set @idOB = ?;
select ? = convert( bit, case when exists(
					select wbo_id from nz_WyciagBankowyOperacjaBankowa
					where
							wbo_IdOB = @idOB)
		then 1
		else 0
	end )
;

declare @idWyciagu int
declare @idOB int
set @idOB = ?;
set @idWyciagu = ?;
select ? = convert( bit, case when exists(
					select wbo_id from nz_WyciagBankowyOperacjaBankowa
					where
							wbo_IdOB = @idOB
					and		wbo_IdWB <> @idWyciagu )
		then 1
		else 0
	end )
;

declare @idOB int
set @idOB = ?
select ?=wbo_IdWB from nz_WyciagBankowyOperacjaBankowa
where wbo_IdOB = @idOB
;

DECLARE @idRB AS INT
SET @idRB = ?
SELECT ? = rb__RachBankowy.rb_IdWaluty FROM rb__RachBankowy
WHERE rb_Id = @idRB
;

DECLARE @bZ BIT
SET @bZ = ?
SELECT
	nzf_Id				IDENT
,	nzf_Typ				TYP
,	nzf_Status			STATUS_UZGODNIENIA
,	nzf_Data			DATA
,	CASE WHEN nzf_Typ=19
			THEN nzf_WartoscWaluta
			ELSE convert( MONEY, 0 )
	END					UZNANIE
,	CASE WHEN nzf_Typ=20
			THEN nzf_WartoscWaluta
			ELSE convert( MONEY, 0 )
	END					OBCIAZENIE
,	nzf_IdWaluty		WALUTA
,	adrh_Nazwa			NAZWA
,	case when 0=@bZ
		then nzf_Tytulem
		else wbo_Tytulem
	end TYTULEM
,	kat_Nazwa			KATEGORIA
, 1					GRUPA
,	CASE WHEN nzf_Typ=19
			THEN nzf_Wartosc
			ELSE convert( MONEY, 0 )
	END					UZNANIE_PLN
,	CASE WHEN nzf_Typ=20
			THEN nzf_Wartosc
			ELSE convert( MONEY, 0 )
	END					OBCIAZENIE_PLN
from nz__Finanse
left join adr_Historia on nzf_IdHistoriiAdresu = adrh_Id
left join sl_Kategoria on nzf_IdKategorii = kat_Id
left join nz_WyciagBankowyOperacjaBankowa on nzf_Id = wbo_IdOB

WHERE
	1 = 1
;

SELECT
	nzf_Id				IDENT
,	nzf_Typ				TYP
,	nzf_Status			STATUS_UZGODNIENIA
,	nzf_Data			DATA
,	CASE WHEN nzf_Typ=19
			THEN nzf_WartoscWaluta
			ELSE convert( MONEY, 0 )
	END					UZNANIE
,	CASE WHEN nzf_Typ=20
			THEN nzf_WartoscWaluta
			ELSE convert( MONEY, 0 )
	END					OBCIAZENIE
,	nzf_IdWaluty		WALUTA
,	adr_Nazwa			NAZWA
,	nzf_Tytulem			TYTULEM
,	kat_Nazwa			KATEGORIA
from nz__Finanse
left join adr__Ewid on nzf_IdAdresu = adr_Id
left join sl_Kategoria on nzf_IdKategorii = kat_Id
left join nz_WyciagBankowyOperacjaBankowa on nzf_Id = wbo_IdOB
WHERE
	nzf_Typ in ( 19, 20 )
AND	nzf_IdRachunku=?
AND	nzf_Data BETWEEN ? AND ?
  ;

SELECT ?=adr_Nazwa FROM adr__Ewid WHERE adr_Id=?

SELECT ?=1 FROM x_Tabela WHERE x_Kolumna=?;

UPDATE x_Tabela SET x_Kolumna=? WHERE x_Kolumna=?;

UPDATE x_Tabela SET x_Kolumna=? WHERE x_Kolumna=? AND x_Kolumna=?;

update nz_WyciagBankowy set wb_StatusKsiegowy=1 where wb_Id=1

UPDATE nz_WyciagBankowy
SET wb_StatusKsiegowy=?
WHERE
		wb_StatusKsiegowy = ?
	AND wb_Id=?

select wb_StatusKsiegowy from nz_WyciagBankowy where wb_Id=1

SELECT ?=dkr_Id
FROM dkr__Dokument
WHERE
	dkr_TypDokImport=?
AND dkr_IdDokImport=?
;

SELECT wb_Id AS [#id] FROM nz_WyciagBankowy

SELECT ko_Id, ko_Nr FROM pk_PlanKont WHERE ko_Powiazane = 0 AND ko_RozrachObj_Typ IN (1) AND ko_RozrachObj_Id = 1 AND ko_IdRokuObrotowego = 1 ORDER BY ko_Nr

SELECT nzf_Id, nzf_NumerPelny, nzf_Data, nzf_WartoscPierwotna, nzf_WartoscPierwotnaWaluta,
nzf_Wartosc, nzf_WartoscWaluta,
CASE WHEN nzf_Id = nzs_IdSplaty THEN
	dbo.fnTavMulDiv(nzs_WartoscWalutaDlugu, nzf_Kurs, nzf_LiczbaJednostek, 2) ELSE
	dbo.fnTavMulDiv(nzs_WartoscWaluta, nzf_Kurs, nzf_LiczbaJednostek, 2) END
AS WartoscPLN,
CASE WHEN nzf_Id = nzs_IdSplaty THEN
	nzs_WartoscWaluta ELSE
	nzs_WartoscWalutaDlugu END
AS WartoscWaluta,
nzf_IdWaluty
FROM nz_FinanseSplata a
INNER JOIN nz__Finanse b ON (a.nzs_IdDlugu = b.nzf_id OR a.nzs_IdSplaty = b.nzf_id) AND b.nzf_Id <> 1
WHERE a.nzs_IdSplaty = 1 OR a.nzs_IdDlugu = 1

SELECT NULL AS nzf_Id, NULL AS nzf_NumerPelny, NULL AS nzf_Data, SUM(nzf_WartoscPierwotna), NULL AS nzf_WartoscPierwotnaWaluta,
SUM(nzf_Wartosc), NULL AS nzf_WartoscWaluta,
SUM(
CASE WHEN nzf_Id = nzs_IdSplaty THEN
	dbo.fnTavMulDiv(nzs_WartoscWalutaDlugu, nzf_Kurs, nzf_LiczbaJednostek, 2) ELSE
	dbo.fnTavMulDiv(nzs_WartoscWaluta, nzf_Kurs, nzf_LiczbaJednostek, 2) END
)AS WartoscPLN,
NULL AS WartoscWaluta,
NULL AS nzf_IdWaluty
FROM nz_FinanseSplata a
INNER JOIN nz__Finanse b ON (a.nzs_IdDlugu = b.nzf_id OR a.nzs_IdSplaty = b.nzf_id) AND b.nzf_Id <> 1
WHERE a.nzs_IdSplaty = 1 OR a.nzs_IdDlugu = 1

SELECT * FROM nz__Finanse WHERE 1=0

SELECT * FROM nz__Finanse WHERE nzf_Id = 1

SELECT * FROM dks_ParametrFinansowy WHERE fin_ParamEwidId = ?

SELECT * FROM adr__Ewid WHERE adr_ID = 1 AND adr_TypAdresu = 1

SELECT a.nzf_Id, a.nzf_Data, a.nzf_NumerPelny, a.nzf_TerminPlatnosci, 				DataOstatniejSplaty = (SELECT MAX(nzf_Data) FROM nz__Finanse INNER JOIN nz_FinanseSplata 				ON (nzf_Id = nzs_IdSplaty OR nzf_Id = nzs_IdDlugu) AND nzf_Id <> a.nzf_Id WHERE nzs_IdDlugu = a.nzf_Id OR nzs_IdSplaty = a.nzf_Id), 				CAST(a.DniSpoznienia AS money) AS DniSpoznienia, a.nzf_WartoscPierwotnaWaluta, a.nzf_WartoscWaluta, 				a.nzf_IdWaluty, a.nzf_Kurs, a.nzf_WartoscPierwotna, a.nzf_Wartosc 				FROM vwFinanseRozDokumenty a WHERE a.nzf_typ = 1 AND a.nzf_IdAdresu = 1

SELECT a.nzf_Id, a.nzf_Data, a.nzf_NumerPelny, a.nzf_TerminPlatnosci, 				DataOstatniejSplaty = (SELECT MAX(nzf_Data) FROM nz__Finanse INNER JOIN nz_FinanseSplata 				ON (nzf_Id = nzs_IdSplaty OR nzf_Id = nzs_IdDlugu) AND nzf_Id <> a.nzf_Id WHERE nzs_IdDlugu = a.nzf_Id or nzs_IdSplaty = a.nzf_Id), 				CAST(a.DniSpoznienia AS money) AS DniSpoznienia, a.nzf_WartoscPierwotnaWaluta, a.nzf_WartoscWaluta, 				a.nzf_IdWaluty, a.nzf_Kurs, a.nzf_WartoscPierwotna, a.nzf_Wartosc 				FROM vwFinanseRozDokumenty a WHERE a.nzf_typ = 1 AND a.nzf_IdAdresu = 1 AND (1 = 1 AND 1 = 1)

SELECT nzf_IdWaluty, wl_Id FROM nz__Finanse JOIN sl_Waluta ON nzf_IdWaluty = wl_Symbol WHERE nzf_WartoscWaluta > 0 AND nzf_IdDokumentAuto = 1 AND nzf_Podtyp = 1

SELECT x_Kolumna FROM nz__Finanse WHERE nzf_Typ IN (1) AND nzf_IdObiektu=1 AND nzf_TypObiektu=1 AND nzf_Status <> 2 AND nzf_WartoscWaluta > 0

SELECT x_Kolumna FROM nz__Finanse JOIN sl_Waluta ON nzf_IdWaluty = wl_Symbol WHERE nzf_Typ IN (1) AND nzf_IdObiektu=1 AND nzf_TypObiektu=1 AND nzf_WartoscWaluta > 0 AND nzf_Status <> 2

SELECT adrh_Nazwa, adrh_Ulica, adrh_NrDomu, adrh_NrLokalu,adrh_Kod, adrh_Miejscowosc, adrh_NIP FROM adr_Historia WHERE adrh_Id = 1

SELECT x_Kolumna FROM nz__Finanse FIN1 INNER JOIN nz_RozDekret RD1 ON RD1.nzd_IdRozrachunku = FIN1.nzf_Id AND RD1.nzd_IdRoku = 1 INNER JOIN dkr_Pozycja POZ1 ON RD1.nzd_IdDekretu = POZ1.dko_Id AND POZ1.dko_DataDekretacji <= 1 INNER JOIN pk_PlanKont PK1 ON POZ1.dko_Konto = ko_Nr AND POZ1.dko_IdRoku = ko_IdRokuObrotowego LEFT JOIN dkr__Dokument DOK1 ON DOK1.dkr_Id = POZ1.dko_IdDokumentu LEFT JOIN adr__Ewid ADR1 ON ADR1.adr_Id = FIN1.nzf_IdAdresu WHERE RD1.nzd_IdRoku = 1 AND 1 = 1 AND  FIN1.nzf_Data <= 1 AND FIN1.nzf_Typ IN (17,18,19,20,39,40,41,42,45,46) AND 1 = 1 AND  ( (POZ1.dko_KwotaMA IS NULL AND dbo.fnFinanse_PrawidloweKsiegowanieRozrachunku( PK1.ko_RozrachObj_Typ, FIN1.nzf_Typ, FIN1.nzf_Korekta, 1, CASE WHEN RD1.nzd_Pomniejsza = 0 THEN 1 WHEN RD1.nzd_Pomniejsza = 1 THEN -1 ELSE POZ1.dko_KwotaWn END) = 0) OR   (POZ1.dko_KwotaWn IS NULL AND dbo.fnFinanse_PrawidloweKsiegowanieRozrachunku( PK1.ko_RozrachObj_Typ, FIN1.nzf_Typ, FIN1.nzf_Korekta, 0, CASE WHEN RD1.nzd_Pomniejsza = 0 THEN 1 WHEN RD1.nzd_Pomniejsza = 1 THEN -1 ELSE POZ1.dko_KwotaMA END) = 0) )

SELECT x_Kolumna FROM nz__Finanse FIN1 INNER JOIN nz_RozDekret RD1 ON RD1.nzd_IdRozrachunku = FIN1.nzf_Id AND RD1.nzd_IdRoku = 1 INNER JOIN dkr_Pozycja POZ1 ON RD1.nzd_IdDekretu = POZ1.dko_Id AND POZ1.dko_DataDekretacji <= 1 INNER JOIN pk_PlanKont PK1 ON POZ1.dko_Konto = PK1.ko_Nr AND POZ1.dko_IdRoku = PK1.ko_IdRokuObrotowego LEFT JOIN dkr__Dokument DOK1 ON POZ1.dko_IdDokumentu = DOK1.dkr_Id LEFT JOIN adr__Ewid ADR1 ON ADR1.adr_Id = FIN1.nzf_IdAdresu LEFT JOIN kh__Kontrahent KH1 ON PK1.ko_RozrachObj_Typ IN (1,2) AND PK1.ko_RozrachObj_Id = KH1.kh_Id LEFT JOIN pr_Pracownik PR1 ON PK1.ko_RozrachObj_Typ = 3 AND PK1.ko_RozrachObj_Id = PR1.pr_Id LEFT JOIN is__Instytucja IS1 ON PK1.ko_RozrachObj_Typ IN (5,6,9) AND PK1.ko_RozrachObj_Id = IS1.is_Id LEFT JOIN pd_Wspolnik WS1 ON PK1.ko_RozrachObj_Typ = 4 AND PK1.ko_RozrachObj_Id = WS1.pw_Id WHERE RD1.nzd_IdRoku = 1 AND 1 = 1 AND  FIN1.nzf_Typ IN (17,18,19,20,39,40,41,42,45,46) AND 1 = 1 AND  ( PK1.ko_RozrachObj_Id IS NULL OR ( FIN1.nzf_TypObiektu = 1 AND FIN1.nzf_IdObiektu <> KH1.kh_Id ) OR ( FIN1.nzf_TypObiektu = 2 AND FIN1.nzf_IdObiektu <> PR1.pr_Id ) OR ( FIN1.nzf_TypObiektu = 3 AND FIN1.nzf_IdObiektu <> IS1.is_Id ) OR ( FIN1.nzf_TypObiektu = 4 AND FIN1.nzf_IdObiektu <> WS1.pw_Id ) )

SELECT POZ1.dko_Konto AS dko_Konto, FIN1.nzf_TypObiektu AS nzf_TypObiektu, FIN1.nzf_IdObiektu AS nzf_IdObiektu, FIN1.nzf_NumerPelny AS nzf_NumerPelny, Roznica = 1

SELECT x_Kolumna, PN = CASE WHEN (POZ2.dko_KwotaWn IS NULL AND POZ2.dko_KwotaMA IS NULL) OR (POZ1.dko_Konto <> POZ2.dko_Konto) THEN 'RR' WHEN (FIN1.nzf_Kurs <> FIN2.nzf_Kurs AND POZ3.dko_Konto IS NULL) OR (FIN1.nzf_Kurs <> FIN2.nzf_Kurs AND POZ1.dko_Konto <> POZ3.dko_Konto) THEN 'RK' ELSE NULL END, Opis = CASE WHEN (POZ2.dko_KwotaWn IS NULL AND POZ2.dko_KwotaMA IS NULL) THEN 'Rozliczenie rozrachunkiem niepowiązanym z zapisem na koncie: ' + FIN2.nzf_NumerPelny WHEN POZ1.dko_Konto <> POZ2.dko_Konto THEN 'Rozliczenie rozrachunkiem powiązanym z zapisem na innym koncie: ' + FIN2.nzf_NumerPelny WHEN FIN1.nzf_Kurs <> FIN2.nzf_Kurs AND POZ3.dko_Konto IS NULL THEN 'Nienaliczona zrealizowana różnica kursowa: ' + FIN2.nzf_NumerPelny WHEN FIN1.nzf_Kurs <> FIN2.nzf_Kurs AND POZ1.dko_Konto <> POZ3.dko_Konto THEN 'Zrealizowana różnica kursowa powiązana z zapisem na innym koncie: ' + POZ3.dko_Konto ELSE NULL END FROM nz__Finanse FIN1 INNER JOIN nz_RozDekret RD1 ON RD1.nzd_IdRozrachunku = FIN1.nzf_Id AND RD1.nzd_IdRoku = 1 INNER JOIN dkr_Pozycja POZ1 ON RD1.nzd_IdDekretu = POZ1.dko_Id AND POZ1.dko_DataDekretacji <= 1 INNER JOIN pk_PlanKont PK1 ON POZ1.dko_Konto = PK1.ko_Nr AND POZ1.dko_IdRoku = PK1.ko_IdRokuObrotowego LEFT JOIN dkr__Dokument DOK1 ON POZ1.dko_IdDokumentu = DOK1.dkr_Id LEFT JOIN adr__Ewid ADR1 ON ADR1.adr_Id = FIN1.nzf_IdAdresu INNER JOIN nz_FinanseSplata SPFIN ON SPFIN.nzs_IdDlugu = FIN1.nzf_Id OR SPFIN.nzs_IdSplaty = FIN1.nzf_Id INNER JOIN nz__Finanse FIN2 ON (SPFIN.nzs_IdDlugu = FIN2.nzf_Id OR SPFIN.nzs_IdSplaty = FIN2.nzf_Id) AND FIN1.nzf_Id <> FIN2.nzf_Id LEFT JOIN nz_RozDekret RD2 ON RD2.nzd_IdRozrachunku = FIN2.nzf_Id AND RD2.nzd_IdRoku = 1 LEFT JOIN dkr_Pozycja POZ2 ON RD2.nzd_IdDekretu = POZ2.dko_Id LEFT JOIN nz__Finanse FIN3 ON FIN3.nzf_IdRozliczenia = SPFIN.nzs_Id LEFT JOIN nz_RozDekret RD3 ON RD3.nzd_IdRozrachunku = FIN3.nzf_Id AND RD3.nzd_IdRoku = 1 LEFT JOIN dkr_Pozycja POZ3 ON RD3.nzd_IdDekretu = POZ3.dko_Id WHERE RD1.nzd_IdRoku = 1 AND 1 = 1 AND  FIN1.nzf_Typ IN (17,18,19,20,39,40,41,42,45,46) AND ( (POZ2.dko_KwotaWn IS NULL AND POZ2.dko_KwotaMA IS NULL) OR (POZ1.dko_Konto <> POZ2.dko_Konto) OR (FIN1.nzf_Kurs <> FIN2.nzf_Kurs AND POZ1.dko_Konto <> POZ3.dko_Konto) )

SELECT x_Kolumna, PN = 'UD', Opis = 'Rozrachunek rozliczony sam ze sobą' FROM nz__Finanse FIN1 INNER JOIN nz_RozDekret RD1 ON RD1.nzd_IdRozrachunku = FIN1.nzf_Id AND RD1.nzd_IdRoku = 1 INNER JOIN dkr_Pozycja POZ1 ON RD1.nzd_IdDekretu = POZ1.dko_Id AND POZ1.dko_DataDekretacji <= 1 INNER JOIN pk_PlanKont PK1 ON POZ1.dko_Konto = PK1.ko_Nr AND POZ1.dko_IdRoku = PK1.ko_IdRokuObrotowego LEFT JOIN dkr__Dokument DOK1 ON POZ1.dko_IdDokumentu = DOK1.dkr_Id LEFT JOIN adr__Ewid ADR1 ON ADR1.adr_Id = FIN1.nzf_IdAdresu INNER JOIN nz_FinanseSplata SPFIN ON SPFIN.nzs_IdDlugu = FIN1.nzf_Id AND SPFIN.nzs_IdSplaty = FIN1.nzf_Id WHERE RD1.nzd_IdRoku = 1 AND 1 = 1 AND  FIN1.nzf_Typ IN (17,18,19,20,39,40,41,42,45,46)

SELECT x_Kolumna, PN = CASE WHEN (FIN1.nzf_Typ IN (39,40,45,46) AND FIN1.nzf_Wartosc < 0) OR (FIN1.nzf_Typ IN (17,18,19,20,41,42) AND FIN1.nzf_Wartosc < FIN1.nzf_Splata) THEN 'UD' WHEN (FIN1.nzf_Data <= 1 AND POZ1.dko_DataDekretacji > 1) OR (FIN1.nzf_Data > 1 AND POZ1.dko_DataDekretacji <= 1) THEN 'IP' ELSE NULL END, Opis = CASE WHEN (FIN1.nzf_Typ IN (39,40,45,46) AND FIN1.nzf_Wartosc < 0) OR (FIN1.nzf_Typ IN (17,18,19,20,41,42) AND FIN1.nzf_Wartosc < FIN1.nzf_Splata) THEN 'Ujemna wartość rozrachunku' WHEN FIN1.nzf_Data <= 1 AND POZ1.dko_DataDekretacji > 1 THEN 'Data zapisu na koncie (data dekretacji) po dniu ' + CONVERT( VARCHAR, CAST( 1 AS DATETIME ), 111 ) WHEN FIN1.nzf_Data > 1 AND POZ1.dko_DataDekretacji <= 1 THEN 'Data powstania rozrachunku po dniu ' + CONVERT( VARCHAR, CAST( 1 AS DATETIME ), 111 ) ELSE NULL END FROM nz__Finanse FIN1 INNER JOIN nz_RozDekret RD1 ON RD1.nzd_IdRozrachunku = FIN1.nzf_Id AND RD1.nzd_IdRoku = 1 INNER JOIN dkr_Pozycja POZ1 ON RD1.nzd_IdDekretu = POZ1.dko_Id AND POZ1.dko_DataDekretacji <= 1 INNER JOIN pk_PlanKont PK1 ON POZ1.dko_Konto = PK1.ko_Nr AND POZ1.dko_IdRoku = PK1.ko_IdRokuObrotowego LEFT JOIN dkr__Dokument DOK1 ON POZ1.dko_IdDokumentu = DOK1.dkr_Id LEFT JOIN adr__Ewid ADR1 ON ADR1.adr_Id = FIN1.nzf_IdAdresu WHERE RD1.nzd_IdRoku = 1 AND 1 = 1 AND  FIN1.nzf_Typ IN (17,18,19,20,39,40,41,42,45,46) AND( (FIN1.nzf_Data <= 1 AND POZ1.dko_DataDekretacji > 1) OR (FIN1.nzf_Data > 1 AND POZ1.dko_DataDekretacji <= 1) OR (FIN1.nzf_Typ IN (39,40,45,46) AND FIN1.nzf_Wartosc < 0) OR (FIN1.nzf_Typ IN (17,18,19,20,41,42) AND FIN1.nzf_Wartosc < FIN1.nzf_Splata) )

SELECT x_Kolumna, PN = 'IP', Opis = 'Nieprawidłowo powiązany rozrachunek' FROM nz__Finanse FIN1 INNER JOIN nz_RozDekret RD1 ON RD1.nzd_IdRozrachunku = FIN1.nzf_Id AND RD1.nzd_IdRoku = 1 INNER JOIN dkr_Pozycja POZ1 ON RD1.nzd_IdDekretu = POZ1.dko_Id AND POZ1.dko_DataDekretacji <= 1 INNER JOIN pk_PlanKont PK1 ON POZ1.dko_Konto = PK1.ko_Nr AND POZ1.dko_IdRoku = PK1.ko_IdRokuObrotowego LEFT JOIN dkr__Dokument DOK1 ON POZ1.dko_IdDokumentu = DOK1.dkr_Id LEFT JOIN adr__Ewid ADR1 ON ADR1.adr_Id = FIN1.nzf_IdAdresu INNER JOIN nz_FinanseSplata SPFIN ON SPFIN.nzs_IdDlugu = FIN1.nzf_Id OR SPFIN.nzs_IdSplaty = FIN1.nzf_Id INNER JOIN nz__Finanse FIN2 ON (SPFIN.nzs_IdDlugu = FIN2.nzf_Id OR SPFIN.nzs_IdSplaty = FIN2.nzf_Id) AND FIN1.nzf_Id <> FIN2.nzf_Id LEFT JOIN nz_RozDekret RD2 ON RD2.nzd_IdRozrachunku = FIN2.nzf_Id AND RD2.nzd_IdRoku = 1 LEFT JOIN dkr_Pozycja POZ2 ON RD2.nzd_IdDekretu = POZ2.dko_Id WHERE RD1.nzd_IdRoku = 1 AND 1 = 1 AND  FIN1.nzf_Typ IN (17,18,19,20,39,40,41,42,45,46) AND dbo.fnFinanse_PrawidloweKsiegowanieRozrachunku( PK1.ko_RozrachObj_Typ, FIN1.nzf_Typ , FIN1.nzf_Korekta, 1, CASE WHEN RD1.nzd_Pomniejsza = 0 THEN 1 WHEN RD1.nzd_Pomniejsza = 1 THEN -1 ELSE POZ1.dko_KwotaWn END ) = 0 AND ( (POZ1.dko_KwotaWn > 0 AND POZ2.dko_KwotaWn > 0) OR (POZ1.dko_KwotaWn < 0 AND POZ2.dko_KwotaWn < 0) OR (POZ1.dko_KwotaMa > 0 AND POZ2.dko_KwotaMa > 0) OR (POZ1.dko_KwotaMa < 0 AND POZ2.dko_KwotaMa < 0) OR (POZ1.dko_KwotaWn > 0 AND POZ2.dko_KwotaMa < 0) OR (POZ1.dko_KwotaWn < 0 AND POZ2.dko_KwotaMa > 0) ) GROUP BY FIN1.nzf_Id, FIN1.nzf_TypObiektu, FIN1.nzf_IdObiektu, FIN1.nzf_IdDokumentAuto, FIN1.nzf_Typ, FIN1.nzf_Korekta, FIN1.nzf_Data, FIN1.nzf_NumerPelny, FIN1.nzf_Tytulem, ADR1.adr_Symbol, ADR1.adr_Nazwa, FIN1.nzf_Transakcja, FIN1.nzf_TerminPlatnosci, FIN1.nzf_WartoscPierwotnaWaluta, FIN1.nzf_WartoscWaluta, FIN1.nzf_WartoscPierwotna, FIN1.nzf_Wartosc, FIN1.nzf_Splata, FIN1.nzf_SplataWaluta, FIN1.nzf_IdWaluty, FIN1.nzf_Kurs, FIN1.nzf_LiczbaJednostek, FIN1.nzf_Zrodlo, POZ1.dko_Konto, POZ1.dko_KwotaWn, POZ1.dko_KwotaMa, RD1.nzd_Status, DOK1.dkr_NrPelny

SELECT PK1.ko_Id AS ko_Id, PK1.ko_Nr AS dko_Konto, PK1.ko_Nazwa AS ko_Nazwa, RI2 = CASE WHEN x_Kolumna <> 1 OR x_Kolumna <> 1 THEN 0 ELSE 1 END, RI1 = 1, SaldoWn = 1, SaldoMa = 1, SaldoRozWn = 1, SaldoRozMa = 1 FROM nz__Finanse FIN1 INNER JOIN nz_RozDekret RD1 ON RD1.nzd_IdRozrachunku = FIN1.nzf_Id AND RD1.nzd_IdRoku = 1 INNER JOIN dkr_Pozycja POZ1 ON RD1.nzd_IdDekretu = POZ1.dko_Id AND POZ1.dko_DataDekretacji <= 1 INNER JOIN pk_PlanKont PK1 ON POZ1.dko_Konto = PK1.ko_Nr AND POZ1.dko_IdRoku = PK1.ko_IdRokuObrotowego LEFT JOIN dkr__Dokument DOK1 ON DOK1.dkr_Id = POZ1.dko_IdDokumentu LEFT JOIN adr__Ewid ADR1 ON ADR1.adr_Id = FIN1.nzf_IdAdresu LEFT JOIN kh__Kontrahent KH1 ON PK1.ko_RozrachObj_Typ IN (1,2) AND PK1.ko_RozrachObj_Id = KH1.kh_Id LEFT JOIN pr_Pracownik PR1 ON PK1.ko_RozrachObj_Typ = 3 AND PK1.ko_RozrachObj_Id = PR1.pr_Id LEFT JOIN is__Instytucja IS1 ON PK1.ko_RozrachObj_Typ IN (5,6,9) AND PK1.ko_RozrachObj_Id = IS1.is_Id LEFT JOIN pd_Wspolnik WS1 ON PK1.ko_RozrachObj_Typ = 4 AND PK1.ko_RozrachObj_Id = WS1.pw_Id WHERE RD1.nzd_IdRoku = 1 AND FIN1.nzf_Typ IN (17,18,19,20,39,40,41,42,45,46)   GROUP BY PK1.ko_Nr, PK1.ko_Id, PK1.ko_Nazwa

SELECT korvp_BlokadaRozliczRozrWSel FROM korv_Parametr

SELECT robr_Id, robr_DataOd, robr_DataDo FROM pd_RokObrotowy WHERE robr_DataOd <= 1 AND x_Kolumna <= robr_DataDo

SELECT TOP 1 robr_Id, robr_DataOd, robr_DataDo FROM pd_RokObrotowy WHERE robr_DataDo < 1 ORDER BY robr_DataDo DESC

SELECT * FROM nz_FinanseSplata WHERE nzs_Id = 1

SELECT no_Id FROM nz_FinanseNota WHERE no_IdRozrachunku IN (1, 1)

SELECT MAX(robr_DataOd) FROM nz_RozDekret INNER JOIN pd_RokObrotowy ON nzd_IdRoku = robr_Id WHERE nzd_Status = 1 AND nzd_IdRozrachunku = 1 GROUP BY nzd_IdRozrachunku

SELECT ?=dbo.fnFinanse_KrzyzoweRozliczenieRozrachunku( 1, 1, 1, '' )

SELECT ?=dbo.fnFinanse_PrawidloweKsiegowanieRozrachunku( 1, 1, 1, 1, 1 )

SELECT * FROM nz_RozDekret WHERE nzd_IdRozrachunku = 1 AND nzd_Status = 1

SELECT * FROM nz_RozDekret WHERE nzd_IdRozrachunku = 1

SELECT * FROM nz_RozDekret WHERE nzd_IdRozrachunku = 1 AND nzd_IdRoku = 1

SELECT ?=nzf_GenerujTytulem FROM nz__Finanse WHERE nzf_Id = 1

SELECT ?=COUNT(*) FROM nz_FinanseSplata WHERE nzs_IdSplaty = 1 AND nzs_Przedplata = 1

SELECT nzf_IdKategorii FROM nz__Finanse WHERE nzf_Id = 1

SELECT wl_LiczbaJednostek FROM sl_Waluta WHERE wl_Symbol = ?

SELECT * FROM dok_Vat WHERE vt_WartNetto <> 0 AND vt_DokId = (SELECT nzf_IdDokumentAuto FROM nz__Finanse WHERE nzf_Id = 1)

SELECT  adrh_Ulica,adrh_NrDomu,adrh_NrLokalu,adrh_Kod,adrh_Miejscowosc, adrh_NIP FROM adr_Historia WHERE adrh_Id=1

SELECT TOP 1 adrh_Ulica,adrh_NrDomu,adrh_NrLokalu,adrh_Kod,adrh_Miejscowosc, adrh_NIP FROM adr_Historia, adr__Ewid WHERE adrh_IdAdresu = adr_Id AND adr_TypAdresu = 1 AND adr_IdObiektu = 1 ORDER BY adrh_Id DESC

SELECT adr_Nazwa FROM adr__Ewid WHERE adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT kh_Pracownik FROM kh__Kontrahent WHERE kh_Id=1

SELECT pk_Imie,pk_Nazwisko FROM kh_Pracownik WHERE pk_IdKh=1 ORDER BY pk_Podstaw DESC

SELECT ?=is_Rodzaj FROM is__Instytucja WHERE is_Id = 1

SELECT ?=dbo.fnFinanse_KrzyzoweRozliczenieRozrachunku( 1, 1, -1, 'x' )

SELECT TOP 1 a.fp_Termin, a.fp_RachBankId, b.rb_Id, b.rb_IdWaluty, c.rbh_Id FROM sl_FormaPlatnosci a INNER JOIN rb__RachBankowy b ON a.fp_RachBankId = b.rb_Id INNER JOIN rb_RachBankowyHistoria c ON b.rb_Id = c.rbh_IdRachunku WHERE fp_Id = 1 AND b.rb_Status= 'x' ORDER BY rbh_Id DESC

SELECT is_Rodzaj FROM is__Instytucja WHERE is_Id = 1

select count(*) as Count from hb_TransakcjaOczekujacaObiekt where hbtoo_IdObiektuPow = 1 and hbtoo_TypObiektuPow = 1

select COUNT(*) as Ile from hb_TransakcjaOczekujacaObiekt where hbtoo_IdObiektuPow = 1 and hbtoo_TypObiektuPow = 1

select nzf_WartoscWaluta, nzf_IdObiektu, nzf_TypObiektu, nzf_IdRachObiekt from nz__Finanse where nzf_Id = 1

select adr.adr_Nazwa, adr.adr_NazwaPelna from nz__Finanse nzf LEFT JOIN adr__Ewid adr on nzf.nzf_IdAdresu = adr.adr_Id where nzf.nzf_Id = 1

SELECT rb_IdObiektu, rb_TypObiektu FROM rb__RachBankowy WHERE rb_Id = 1

SELECT rbh_IdObiektu, rbh_TypObiektu FROM rb_RachBankowyHistoria WHERE rbh_Id = 1

delete from hb_TransakcjaOczekujacaObiekt WHERE hbtoo_IdObiektuPow = 1 and hbtoo_TypObiektuPow = 1

SELECT ?=COUNT( * ) FROM rb__RachBankowy WHERE rb_Id = 1 AND rb_Status <> 'U'

SELECT ?=is_IzbaCelna FROM is__Instytucja WHERE is_Id=1

SELECT ?=wb_Nr FROM nz_WyciagBankowy WHERE wb_Id=(SELECT wbo_IdWB FROM nz_WyciagBankowyOperacjaBankowa WHERE wbo_IdOB=1)

SELECT nzs_Id, nzs_Rodzaj FROM nz_FinanseSplata WHERE nzs_IdSplaty = 1 OR nzs_IdDlugu = 1

select nzf_Import, nzf_Status from nz__Finanse where nzf_Id = 1

select count(*) as ile from hb_Transakcja where hb_IdOperacjiBankowej = 1

select case when rb_Status = 'U' then 1 else 0 end as usuniety, rb_Numer from rb__RachBankowy where rb_Id = 1

select MAX(rbh_Id) as maxRbId from rb_RachBankowyHistoria where rbh_IdRachunku = 1

select MAX(adrh_Id) as maxAdr from adr_Historia where adrh_IdAdresu = 1

select max(hbtoo_Id) as MaxId from hb_TransakcjaOczekujacaObiekt

select * from hb_TransakcjaOczekujacaObiekt where hbtoo_IdTransOczek = 1 and hbtoo_TypObiektuPow = 1

SELECT rbw_PelnyNumer FROM nz__Finanse JOIN rb_RachBankowyWirtualny ON nzf_IdRachunkuWirtualnego = rbw_Id AND nzf_Id = 1 JOIN rb__RachBankowy ON rbw_IdRachunku = rb_Id JOIN rb_RachBankowyHistoria ON rb_Id = rbh_IdRachunku AND rbh_Id = 1

UPDATE nz__Finanse SET nzf_Wydrukowana = 1 WHERE nzf_Id = 1

select hb_OpisTranzakcji from hb_Transakcja where hb_IdTransakcji = 1

SELECT nzp_Id FROM nz_KompensataPozycja WHERE nzp_IdRozrachunku = 1

SELECT zwr_idZW FROM zw_Rozrachunek WHERE zwr_idRoz = 1

SELECT TOP 1 a.fp_Termin, a.fp_CentId, b.adr_Id, c.adrh_Id FROM sl_FormaPlatnosci a INNER JOIN adr__Ewid b ON a.fp_CentId = b.adr_IdObiektu INNER JOIN adr_Historia c ON b.adr_Id = c.adrh_IdAdresu WHERE fp_Id = 1 AND b.adr_TypAdresu = 1 ORDER BY c. adrh_Id DESC

SELECT TOP 1 a.fp_Termin, a.fp_InstKredytId, b.adr_Id, c.adrh_Id FROM sl_FormaPlatnosci a INNER JOIN adr__Ewid b ON a.fp_InstKredytId = b.adr_IdObiektu INNER JOIN adr_Historia c ON b.adr_Id = c.adrh_IdAdresu WHERE fp_Id = 1 AND b.adr_TypAdresu = 1 ORDER BY c. adrh_Id DESC

SELECT ?=CONVERT( BIT,
CASE WHEN EXISTS(
		SELECT no_Id
		FROM nz_FinanseNota
		WHERE no_IdRozrachunku=?
	)
	THEN 1
	ELSE 0
END
)
;

SELECT
	?=n.no_StatusKsiegowy
FROM
	nz_FinanseNota n
WHERE
	n.no_Id = ( SELECT MIN(no_Id) FROM nz_FinanseNota WHERE no_IdNoty=? )
;

SELECT nzs_Id, nzs_Rodzaj, nzs_MetodaKasowa FROM nz_FinanseSplata WHERE nzs_IdSplaty = 1 OR nzs_IdDlugu = 1

UPDATE dok__Dokument SET dok_MetodaKasowa = 1 WHERE dok_Id = 1

SELECT dok_Typ FROM Dok__Dokument WHERE dok_id = 1

SELECT DISTINCT zdr_IdZadania FROM zd_Rozrachunek WHERE zdr_IdRozrachunku = 1

SELECT nzf_Nota FROM nz__Finanse WHERE nzf_Id = 1

SELECT TOP 1 zdr_IdZadania FROM zd_Rozrachunek WHERE zdr_IdRozrachunku = 1

SELECT nzs_Id FROM nz_FinanseSplata WHERE nzs_IdDlugu = 1

SELECT nzs_Id FROM nz_FinanseSplata WHERE nzs_IdSplaty = 1

DELETE FROM nz_FinanseHistoriaWindykacji WHERE hw_IdRozrachunku = 1

DELETE FROM nz_FinanseNotaPozycja WHERE nzt_IdNoty = 1

DELETE FROM nz_FinanseNota WHERE no_IdNoty = 1

SELECT zd_Id FROM zd__Zadanie WHERE zd_NotaOdsetkowa = 1

SELECT rb_Id, rb_TypIdentyfikacjiPlatnosci FROM nz__Finanse JOIN rb_RachBankowyWirtualny ON nzf_IdRachunkuWirtualnego = rbw_Id AND nzf_Id = 1 JOIN rb__RachBankowy ON rbw_IdRachunku = rb_Id

select nzf_IdRachunku, nzf_IdRachunkuHist, nzf_IdRachObiekt, nzf_IdRachObiektHist, nzf_NumerPelny, nzf_Import, nzf_Status, nzf_IdWaluty, nzf_Wartosc from nz__Finanse nzf LEFT JOIN adr__Ewid adr on nzf.nzf_IdAdresu = adr.adr_Id where nzf.nzf_Id = 1

select nzf_IdRachunku, nzf_IdRachunkuHist, nzf_IdRachObiekt, nzf_IdRachObiektHist, adr.adr_NazwaPelna, nzf_NumerPelny from nz__Finanse nzf LEFT JOIN adr__Ewid adr on nzf.nzf_IdAdresu = adr.adr_Id where nzf.nzf_Id = 1

select top 1 rb_Id, rbh_Id from rb__RachBankowy join rb_RachBankowyHistoria on rbh_IdRachunku = rb_Id where rb_TypObiektu = 1 and rb_IdObiektu = 1 and rb_Podstawowy = 1 and rb_Status <> 'U' order by rbh_Id desc

SELECT nzs_Id FROM nz_FinanseSplata WHERE nzs_IdSplaty = 1 OR nzs_IdDlugu = 1

SELECT DISTINCT x1.nzf_Id FROM nz__Finanse x1 JOIN xkh_Ewid x2 ON x1.nzf_IdObiektu = x2.khx_IdSource AND x1.nzf_TypObiektu = 1

SELECT DISTINCT nzf_Id FROM nz__Finanse

SELECT DISTINCT nzf_Id FROM nz__Finanse INNER JOIN dok__Dokument ON nzf_IdDokumentAUto=dok_Id

SELECT DISTINCT x1.nzf_Id FROM nz__Finanse x1

SELECT DISTINCT nzf_Id FROM nz__Finanse JOIN kh__kontrahent ON nzf_IdObiektu=kh_Id INNER JOIN adr__Ewid ON kh_id = adr_IdObiektu and adr_TypAdresu = 1

SELECT DISTINCT nzf_Id FROM nz__Finanse JOIN kh__kontrahent ON nzf_IdObiektu=kh_Id INNER JOIN sl_GrupaKh ON kh_IdGrupa = grk_Id

SELECT DISTINCT nzf_Id FROM nz__Finanse JOIN kh__kontrahent ON nzf_IdObiektu=kh_Id INNER JOIN kh_CechaKh ON ck_IdKhnt = kh_Id INNER JOIN sl_CechaKh ON ck_IdCecha = ckh_Id

SELECT DISTINCT nzf_Id FROM nz__Finanse JOIN pd_Uzytkownik ON nzf_IdWystawil=uz_Id

SELECT * FROM nz_FinanseSplata WHERE 1=0

SELECT TOP 1 adrh_Id, adr_Id FROM adr__Ewid 			INNER JOIN adr_Historia ON adr_Id = adrh_IdAdresu 			WHERE adr_TypAdresu = 1 AND adr_IdObiektu = 1 			ORDER BY adrh_Id DESC

SELECT nzd_IdDekretu, nz__Finanse.* FROM nz__Finanse INNER JOIN nz_RozDekret ON nzf_Id = nzd_IdRozrachunku INNER JOIN dkr_Pozycja ON dko_Id = nzd_IdDekretu WHERE dko_IdDokumentu = 1

SELECT COUNT(*) FROM nz_RozDekret WHERE nzd_IdRozrachunku = 1

DELETE FROM nz__Finanse WHERE nzf_Id = 1

SELECT COUNT(*) FROM nz_RozDekret JOIN dkr_Pozycja ON nz_RozDekret.nzd_IdDekretu = dkr_Pozycja.dko_Id WHERE nzd_IdRozrachunku=1 AND ( dko_IdDokumentu <> 1 OR dko_IdDokumentu IS NULL )

UPDATE nz__Finanse SET nzf_Import=1 WHERE nzf_Id=1 AND nzf_Import=1

SELECT fp_Termin FROM kh__Kontrahent JOIN sl_FormaPlatnosci ON kh__Kontrahent.kh_IdFormaP = sl_FormaPlatnosci.fp_Id WHERE kh_Id = 1

SELECT *, WartoscBilansowa = dbo.fnFinanse_WartoscRozNaDzienBilansowy(nzf_Id, 1), PomniejszaSume = CAST (	CASE WHEN dbo.fnFinanse_PrawidloweKsiegowanieRozrachunku(1, nzf_Typ, nzf_Korekta, 1, 1) = 1 THEN 0 WHEN dbo.fnFinanse_PrawidloweKsiegowanieRozrachunku(1, nzf_Typ, nzf_Korekta, 1, -1) = 1 THEN 1 ELSE NULL END AS BIT ) FROM nz__Finanse WHERE nzf_Id = 1

SELECT TOP 1 * FROM vwFinanseRozDokumentyWszystkie LEFT JOIN adr__Ewid ON nzf_IdAdresu=adr_Id WHERE nzf_Id=1 AND nzf_Typ=1

SELECT * FROM nz__Finanse WHERE 0=1

SELECT SPLATA.nzf_Id, SPLATA.nzf_Typ, SPLATA.nzf_Podtyp, nzs_WartoscWaluta AS Wartosc, SPLATA.nzf_IdWaluty, SPLATA.nzf_Data, SPLATA.nzf_IdObiektu, RodzajSplaty = CASE WHEN SPLATA.nzf_Typ IN (17, 18) THEN 1 WHEN SPLATA.nzf_Typ IN (19, 20) THEN 1 ELSE SPLATA.nzf_RodzajSplaty END FROM nz__Finanse SPLATA INNER JOIN nz_FinanseSplata ON nzs_IdSplaty = SPLATA.nzf_Id INNER JOIN nz__Finanse DLUG ON nzs_IdDlugu = DLUG.nzf_Id WHERE DLUG.nzf_IdDokumentAuto = 1 AND nzs_Przedplata = 1 AND DLUG.nzf_Typ IN (1, 1) ORDER BY SPLATA.nzf_Id

SELECT nzf_Id, rb_Bank FROM nz__Finanse JOIN rb_RachBankowyWirtualny ON rbw_Id = nzf_IdRachunkuWirtualnego AND nzf_Podtyp = 1 AND nzf_IdDokumentAuto = 1 JOIN rb__RachBankowy ON rbw_IdRachunku = rb_Id

SELECT nzf_Id, rbw_PelnyNumer FROM nz__Finanse JOIN rb_RachBankowyWirtualny ON rbw_Id = nzf_IdRachunkuWirtualnego AND nzf_Podtyp = 1 AND nzf_IdDokumentAuto = 1

SELECT fp_RachBankId FROM sl_FormaPlatnosci WHERE fp_Id= 1

SELECT nzf_Id, nzf_Typ, nzf_Podtyp, nzf_WartoscPierwotnaWaluta, nzf_IdWaluty, nzf_Data, nzf_IdObiektu, nzf_MetodaKasowa, nzf_Korekta FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 ORDER BY nzf_Id

SELECT ?=dkr_NrPelny FROM dbo.nz_RozDekret INNER JOIN dbo.nz__Finanse ON nzf_Id=nzd_IdRozrachunku INNER JOIN dbo.dkr_Pozycja ON dko_Id=nzd_IdDekretu INNER JOIN dbo.dkr__Dokument ON dkr_Id=dko_IdDokumentu WHERE nzf_Id=1

SELECT ?=nzf_Import FROM nz__Finanse WHERE nzf_Id = 1

SELECT nzf_Typ, nzf_Id FROM nz__Finanse WHERE nzf_Typ IN (17, 18) AND nzf_IdDokumentAuto = 1

SELECT nzf_Typ, nzf_Id FROM nz__Finanse WHERE nzf_Podtyp = 1 AND nzf_Typ IN (19, 20) AND nzf_IdDokumentAuto = 1

SELECT nzf_Typ, nzf_Id FROM nz__Finanse WHERE nzf_Typ IN (39, 40, 41, 42) AND nzf_IdDokumentAuto = 1 AND nzf_Podtyp = 1

SELECT nzf_Typ, nzf_Id FROM nz__Finanse WHERE nzf_Typ IN (39, 40, 41, 42) AND nzf_IdDokumentAuto = 1

SELECT nzf_Id, nzf_Typ FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 AND 1 = 1

SELECT ? = count(*) FROM nz_FinanseSplataVat LEFT JOIN nz_FinanseSplata ON nzv_IdFinSplata = nzs_Id LEFT JOIN nz__Finanse ON nzs_IdDlugu = nzf_Id WHERE nzf_IdDokumentAuto = 1

SELECT * FROM dok_Vat WHERE vt_DokId = 1 ORDER BY vt_VatId

SELECT nzf_Id, nzf_Typ, nzf_IdKasy FROM nz__Finanse WHERE nzf_Typ IN (17, 18) AND nzf_IdDokumentAuto = 1

SELECT nzf_Id, nzf_Typ, nzf_IdRachunku FROM nz__Finanse WHERE nzf_Podtyp = 1 AND nzf_IdDokumentAuto = 1 AND nzf_Typ IN (19,20)

SELECT nzf_Id, nzf_Typ FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 AND nzf_Podtyp = 1 AND nzf_Typ IN (1, 1)

SELECT no_Id FROM nz_FinanseNota WHERE no_IdRozrachunku = 1

SELECT * FROM nz_FinanseSplata WHERE nzs_Auto = 0 AND (nzs_IdDlugu = 1 OR nzs_IdSplaty = 1)

SELECT ?=nzf_Data FROM nz__Finanse WHERE nzf_Id = 1

SELECT dok_Typ, dok_Podtyp FROM Dok__Dokument WHERE dok_id = 1

SELECT TOP 1 adrh_Id FROM adr_Historia WHERE adrh_IdAdresu = 1 ORDER BY adrh_Id DESC

SELECT * FROM nz_FinanseSplata WHERE nzs_IdKompensaty = 1

SELECT nzf_Id, nzf_WartoscWaluta - nzf_SplataWaluta AS Wartosc, nzf_Typ, nzf_Podtyp, nzf_IdWaluty, nzf_Data, nzf_IdObiektu, RodzajSplaty = 1 FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 AND nzf_Typ IN (1, 1)

SELECT nzf_Id, nzf_Typ, RodzajSplaty, nzf_Data, nzf_NumerPelny, nzf_Tytulem, WartoscWaluta + ISNULL( nzs_WartoscWaluta, 0 ) AS WartoscWaluta, WartoscPierwotnaWaluta, nzf_IdWaluty, nzf_Kurs, Wartosc + ISNULL( dbo.fnTavMulDiv( nzs_WartoscWaluta, nzf_Kurs, nzf_LiczbaJednostek, 2 ), 0 ) AS Wartosc, WartoscPierwotna, kat_Nazwa, CASE WHEN nzf_Wystawil IS NULL THEN LTRIM( COALESCE(UZ_WYST.uz_Imie, '') + ' ' + COALESCE(UZ_WYST.uz_Nazwisko, '') ) ELSE nzf_Wystawil END AS Uzytkownik, flg_Numer, nzf_FlagaZmianaCzas, UZ_FL.uz_Identyfikator, nzf_Podtyp, nzf_IdObiektu FROM x_Tabela WHERE 1 = 1

SELECT ks_Id, ks_Symbol, ks_Nazwa FROM vwp_dks_Kasa WHERE ks_Id = 1 ORDER BY ks_Nazwa

SELECT ks_Id, ks_Symbol, ks_Nazwa FROM vwp_dks_Kasa ORDER BY ks_Nazwa

SELECT rb_Id, rb_Numer, rb_Nazwa FROM x_Tabela WHERE rb_TypObiektu = 0 AND rb_Status = 'N' ORDER BY rb_Nazwa

SELECT ? = nzf_Kurs FROM nz__Finanse WHERE nzf_Id = 1

SELECT * FROM nz_FinanseSplata WHERE nzs_IdDlugu = 1 OR nzs_IdSplaty = 1

SELECT MAX(nzf_Data) AS nzf_Data FROM nz__Finanse WHERE nzf_Id = 1 OR nzf_Id = 1

SELECT ?=dok_DataWyst FROM nz__Finanse INNER JOIN dok__Dokument ON nzf_IdDokumentAuto = dok_Id WHERE nzf_Id = 1 AND dok_Typ = 1 AND dok_Podtyp = 1

SELECT nzf_MetodaKasowa,
CASE
WHEN nzf_Typ=39 AND nzf_Korekta=1 THEN 1
WHEN nzf_Typ=40 AND nzf_Korekta=1 THEN 0
WHEN nzf_Typ=39 AND nzf_Korekta=0 THEN 0
WHEN nzf_Typ=40 AND nzf_Korekta=0 THEN 1
ELSE -1
END nzf_Rodzaj
FROM nz__Finanse
WHERE (nzf_Id = 1 OR nzf_Id = 1)
AND (nzf_Typ = 1 OR nzf_Typ = 1)

SELECT ?=ISNULL( SUM( nzs_WartoscWaluta ), CAST( 0 AS MONEY ) ) FROM nz_FinanseSplata WHERE nzs_Id IN (1)

SELECT ?=ISNULL( SUM( nzs_WartoscWalutaDlugu ), CAST( 0 AS MONEY ) ) FROM nz_FinanseSplata WHERE nzs_Id IN (1)

DECLARE @Tytulem TTytulem
 EXECUTE dbo.spFinanse_PodajPoleTytulem 1, @Tytulem OUTPUT
 UPDATE nz__Finanse SET nzf_Tytulem = @Tytulem WHERE nzf_Id = 1

SELECT nzf_Id, nzf_Typ, nzf_NumerPelny, nzf_Data, DniSpoznienia, WartoscPierwotna, WartoscPierwotnaWaluta, nzf_IdWaluty, nzf_Kurs, CASE WHEN nzf_Typ IN (39, 40) then nzf_WartoscWaluta ELSE nzf_WartoscWaluta - nzf_SplataWaluta END AS WartoscWaluta FROM vwFinanseRozSplaty WHERE nzf_Id = 1

SELECT nzf_Typ, nzf_GenerujTytulem FROM nz__Finanse WHERE nzf_Id = 1

SELECT nzf_Typ, nzf_IdObiektu, nzf_TypObiektu FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 AND nzf_Podtyp = 1

SELECT uz_Imie + ' ' + uz_Nazwisko FROM pd_Uzytkownik WHERE uz_ID = 1

SELECT CASE WHEN uz_Imie IS NULL OR uz_Imie = '' THEN uz_Nazwisko ELSE uz_Imie + ' ' + uz_Nazwisko END FROM pd_Uzytkownik WHERE uz_ID = 1

SELECT PK1.ko_Id AS ko_Id, PK1.ko_Nr AS dko_Konto, PK1.ko_Nazwa AS ko_Nazwa, RI2 = CASE WHEN x_Kolumna <> 1 OR x_Kolumna <> 1 THEN 0 ELSE 1 END, RI1 = 1, SaldoWn = 1, SaldoMa = 1, SaldoRozWn = 1, SaldoRozMa = 1

SELECT nzf_Data
,nzf_WartoscPierwotna
,nzf_WartoscPierwotnaWaluta
,nzf_Wartosc
,nzf_WartoscWaluta
,nzf_IdWaluty
,nzf_Kurs
,nzf_RodzajKursu
,nzf_LiczbaJednostek
,nzf_NumerPelny
,nzf_IdHistoriiAdresu
,nzf_IdObiektu
,nzf_TypObiektu
,nzf_Korekta
,nzf_IdTransakcjiVat
,adrh_Nazwa
,adrh_NazwaPelna
,adrh_Miejscowosc
,adrh_Ulica
,adrh_NrDomu
,adrh_NrLokalu
,adrh_Kod
,adrh_NIP
,kat_Nazwa
,kat_Podtytul
,kat_Id
,nzf_Typ
,nzf_IdDokumentAuto
,dok_Typ
FROM nz__Finanse
LEFT JOIN adr_Historia ON nzf_IdHistoriiAdresu = adrh_Id
LEFT JOIN adr__Ewid ON nzf_IdAdresu = adr_Id
LEFT JOIN sl_Kategoria ON nzf_IdKategorii = kat_Id
LEFT JOIN dok__Dokument ON nzf_IdDokumentAuto = dok_Id
WHERE nzf_Id = 1

SELECT nzf_Data
,nzf_Wartosc
,nzf_WartoscWaluta
,nzf_Splata
,nzf_SplataWaluta
,nzf_IdWaluty
,nzf_Kurs
,nzf_RodzajKursu
,nzf_LiczbaJednostek
,nzf_NumerPelny
,kat_Id
,kat_Nazwa
,kat_Podtytul
,nzf_Typ
FROM nz__Finanse
LEFT JOIN sl_Kategoria ON nzf_IdKategorii = kat_Id
WHERE nzf_Id = 1

SELECT vt_WartBrutto FROM dok_Vat WHERE vt_DokId = 1

SELECT * FROM dok__Dokument WHERE dok_Id = (SELECT nzf_IdDokumentAuto FROM nz__Finanse WHERE nzf_Id = 1)

SELECT * FROM (
	SELECT COUNT(*) rozl
	FROM nz_FinanseSplata
	WHERE nzs_IdDlugu = 1
) a
LEFT JOIN (
	SELECT COUNT(*) rozl_z_vat
    FROM nz_FinanseSplata
    WHERE nzs_IdDlugu = 1 AND EXISTS
	(SELECT * FROM nz_FinanseSplataVat WHERE nzv_IdFinSplata = nzs_Id)
) b ON a.rozl - 1 = b.rozl_z_vat

SELECT a.VatId vt_VatId, a.Netto - ISNULL(b.Netto, 0) vt_WartNetto, a.Vat - ISNULL(b.Vat, 0) vt_WartVat, a.Brutto - ISNULL(b.Brutto, 0) vt_WartBrutto FROM
(
	SELECT vt_VatId VatId, vt_WartNetto Netto, vt_WartVat Vat, vt_WartBrutto Brutto
	FROM dok_Vat
	WHERE vt_WartNetto <> 0 AND vt_DokId = 1
) a
LEFT JOIN
(
	SELECT nzv_IdStawkiVAT VatId, SUM(nzv_Netto) Netto, SUM(nzv_KwotaVat) Vat, SUM(nzv_Brutto) Brutto
	FROM nz_FinanseSplataVat
	WHERE nzv_IdFinSplata in (SELECT nzs_Id FROM nz_FinanseSplata WHERE nzs_IdDlugu = 1)
	GROUP BY nzv_IdStawkiVAT
) b
ON a.VatId = b.VatId

SELECT kat_Nazwa FROM sl_Kategoria WHERE kat_Id = 1

SELECT vat_Id, vat_Nazwa, vat_Stawka, vat_Symbol, vat_Pozycja FROM sl_StawkaVAT

UPDATE nz_FinanseSplata SET nzs_StatusKsieg=1 WHERE nzs_Id=1

SELECT nzs_StatusKsieg FROM nz_FinanseSplata WHERE nzs_Id=1

UPDATE nz_FinanseSplata
SET nzs_StatusKsieg=?
WHERE
		nzs_StatusKsieg = ?
	AND nzs_Id=?

SELECT DISTINCT x1.nzs_Id FROM nz_FinanseSplata x1 JOIN nz__Finanse x2 ON x1.nzs_IdDlugu = x2.nzf_Id JOIN xkh_Ewid x3 ON x2.nzf_IdObiektu = x3.khx_IdSource AND x2.nzf_TypObiektu = 1

SELECT DISTINCT x1.nzs_Id FROM nz_FinanseSplata x1 JOIN nz__Finanse x2 ON x1.nzs_IdDlugu = x2.nzf_Id

SELECT DISTINCT x1.nzs_Id FROM nz_FinanseSplata x1 JOIN nz__Finanse x2 ON x1.nzs_IdSplaty = x2.nzf_Id

SELECT DISTINCT x1.nzs_Id FROM nz_FinanseSplata x1 JOIN nz__Finanse x2 ON x1.nzs_IdDlugu = x2.nzf_Id JOIN sl_Kategoria x3 ON x2.nzf_IdKategorii = x3.kat_Id

SELECT DISTINCT x1.nzs_Id FROM nz_FinanseSplata x1 JOIN nz__Finanse x2 ON x1.nzs_IdSplaty = x2.nzf_Id JOIN sl_Kategoria x3 ON x2.nzf_IdKategorii = x3.kat_Id

SELECT kh_PodVATZarejestrowanyWUE, adr_IdPanstwo FROM kh__Kontrahent INNER JOIN adr__Ewid ON kh_Id = adr_IdObiektu WHERE kh_Id=1 AND adr_TypAdresu=1

SELECT x_Kolumna FROM x_Tabela   WHERE 1 = 1 ORDER BY nzf_Typ, nzf_Id

SELECT x_Kolumna FROM x_Tabela   WHERE 1 = 1

SELECT ?=robr_DataDo FROM pd_RokObrotowy WHERE robr_Id = 1

SELECT TOP 1 ?=robr_Id FROM pd_RokObrotowy WHERE robr_DataOd <= 1 AND robr_DataDo >= 1

SELECT ?=robr_Symbol FROM pd_RokObrotowy WHERE robr_Id = 1

SELECT ko_Nr, ko_Nazwa, ko_RozrachObj_Id FROM pk_PlanKont WHERE ko_IdRokuObrotowego = 1 AND ko_Id = 1

DECLARE @WystawilId INT; SET @WystawilId = ?;

UPDATE nz_Kompensata SET nzk_Import = 1
WHERE nzk_Id = 1

UPDATE nz_Kompensata
SET nzk_Import=?
WHERE
		nzk_Import = ?
	AND nzk_Id=?

SELECT nzk_Import FROM nz_Kompensata WHERE nzk_Id=1

SELECT uz_Imie, uz_Nazwisko FROM pd_Uzytkownik WHERE uz_Id = 1

select top 1 ? = fin.nzf_IdObiektu, ? = fin.nzf_TypObiektu, ? = fin.nzf_IdHistoriiAdresu from nz__Finanse fin left join nz_CesjaRozrachunki cro on cro.nzcr_IdRozrachunku = fin.nzf_Id left join nz_Cesja cs on cro.nzcr_IdCesji = cs.nzc_Id where cro.nzcr_Typ = ? and cs.nzc_Id = ?

select roz.* from nz_Cesja cs left join nz_CesjaRozrachunki cr on cr.nzcr_IdCesji = cs.nzc_Id left join nz__Finanse roz on cr.nzcr_IdRozrachunku = roz.nzf_Id where cr.nzcr_Typ = 1 and cs.nzc_Id = 1

SELECT DISTINCT nzf_IdWaluty FROM 	nz__Finanse WHERE 	nzf_TypObiektu = 1 	AND nzf_IdObiektu = 1 	AND nzf_WartoscWaluta > 0 	AND nzf_Status <> 2 	AND nzf_Typ = 39

select * from nz__Finanse where 1 = 0

select * from nz__Finanse where nzf_Id = 1

SELECT wbn_Id FROM sl_WalutaBank WHERE wbn_Podstawowy = 1

SELECT robr_Id,robr_DataOd,robr_DataDo FROM pd_RokObrotowy WHERE robr_Id = 1

DELETE nz_RozDekret WHERE nzd_IdRozrachunku = 1 AND nzd_IdRoku = 1 AND nzd_Status = 1

DELETE FROM nz_FinanseSplata WHERE nzs_Id = 1 AND nzs_IdSplaty is NULL

SELECT * FROM nz__Finanse WHERE 1 = 0

SELECT * FROM nz_RozDekret WHERE 1 = 0

SELECT COUNT(*) FROM nz_RozDekret WHERE nzd_IdRozrachunku =1

SELECT * FROM nz_FinanseSplata WHERE nzs_IdSplaty = 1 OR nzs_IdDlugu = 1

select SUM(T.ile) as suma from  ( select COUNT(*) as ile from zw_Rozrachunek where zwr_idRoz = 1  union  select COUNT(*) as ile from zd_Rozrachunek where zdr_IdRozrachunku = 1 ) as T

DELETE nz__Finanse WHERE nzf_Id = 1

SELECT nzf_Id, nzf_Nota as znacznik, nzf_Splata AS rozliczenie, nzf_WartoscWaluta AS pozostalo, nzf_Wartosc AS DoWykorzystaniaPLN, nzf_WartoscWaluta AS DoWykorzystania, nzf_Data, nzf_TerminPlatnosci AS Termin, nzf_Typ, nzf_NumerPelny, nzf_WartoscWaluta AS Wartosc, nzf_Kurs, nzf_Tytulem, nzf_IdWaluty, wl_LiczbaJednostek, nzf_Transakcja, 0 as Roznica, nzf_Korekta, nzf_Zrodlo, nzf_MetodaKasowa FROM nz__Finanse JOIN sl_Waluta ON wl_Symbol = nzf_IdWaluty WHERE 1=0

SELECT ?=COUNT(*) FROM nz_FinanseSplata WHERE nzs_Data >= 1 AND nzs_Data <= 1 AND ( (nzs_IdDlugu = 1 AND nzs_IdSplaty = 1) OR (nzs_IdDlugu = 1 AND nzs_IdSplaty = 1) )

SELECT dkrp_KopiujTytulem FROM dkr_Parametr

SELECT nzf_Tytulem FROM nz__Finanse WHERE nzf_Id = 1

SELECT dko_Konto, dko_Id, strona = CASE WHEN dko_KwotaWn IS NULL THEN 1 ELSE 1 END, WartoscBilansowa = dbo.fnFinanse_WartoscRozNaDzienBilansowy(nzf_Id, 1), nzd_Pomniejsza, nz__Finanse.* FROM nz__Finanse INNER JOIN nz_RozDekret ON nzf_Id = nzd_IdRozrachunku INNER JOIN dkr_Pozycja ON nzd_IdDekretu = dko_Id WHERE dko_IdRoku = 1 AND nzd_IdRoku = 1 AND nzd_Status = 1

SELECT * FROM nz_RozDekret WHERE 1=0

SELECT nzf_Typ, nzf_Data, nzf_IdObiektu, nzf_TypObiektu, WartoscBilansowa = dbo.fnFinanse_WartoscRozNaDzienBilansowy(nzf_Id, 1) FROM nz__Finanse WHERE nzf_Id = 1

SELECT ko_Nr, ko_Nazwa, ko_Kartotekowe, ko_RozrachObj_Id, ko_RozrachObj_Typ FROM pk_PlanKont WHERE ko_IdRokuObrotowego = 1 AND ko_Id = 1

SELECT robr_Symbol, robr_DataOd, robr_DataDo 					     FROM pd_RokObrotowy 						 WHERE robr_Id = 1

SELECT DISTINCT x1.nzf_Id FROM nz__Finanse x1 JOIN xpr_Ewid x2 ON x1.nzf_IdObiektu = x2.prx_IdSource AND x1.nzf_TypObiektu = 2

SELECT DISTINCT x1.nzf_Id FROM nz__Finanse x1 JOIN xin_Ewid x2 ON x1.nzf_IdObiektu = x2.inx_IdSource AND x1.nzf_TypObiektu = 3

SELECT DISTINCT x1.nzf_Id FROM nz__Finanse x1 JOIN xwl_Ewid x2 ON x1.nzf_IdObiektu = x2.wlx_IdSource AND x1.nzf_TypObiektu = 4

SELECT hbtoo_Id FROM hb_TransakcjaOczekujacaObiekt WHERE  hbtoo_TypObiektuPow = 1 AND hbtoo_IdObiektuPow = 1

DELETE FROM hb_TransakcjaOczekujacaObiekt WHERE  hbtoo_TypObiektuPow = 1 AND hbtoo_IdObiektuPow = 1

select nzf_Typ from nz__Finanse where nzf_Id = ? ;

SELECT rb_Id, rb_Nazwa, rb_Numer FROM rb__RachBankowy rb left join rb_RachBankowyPersonel rbp on rbp.rbe_IdRachunku = rb.rb_Id WHERE rb_Status <> 'U' AND rb_Ebank = 1 AND rbe_IdPersonelu = 1

select hbtoo_IdTransOczek from hb_TransakcjaOczekujacaObiekt where hbtoo_IdObiektuPow = 1

SELECT rb_Id  FROM rb__RachBankowy JOIN rb_RachBankowyPersonel ON rb_Id = rbe_IdRachunku  WHERE rb_Ebank = 1 AND rb_TypObiektu = 1 AND rb_Status = 'x' AND rbe_IdPersonelu = 1 AND rb_Id = 1

SELECT DISTINCT WB.wb_Id FROM nz_WyciagBankowy WB JOIN nz_WyciagBankowyOperacjaBankowa WBO ON WB.wb_Id = WBO.wbo_IdWB JOIN nz__Finanse F ON F.nzf_Id = WBO.wbo_IdOB JOIN xkh_Ewid K ON F.nzf_IdObiektu = K.khx_IdSource AND F.nzf_TypObiektu = 1

SELECT DISTINCT wb_Id FROM nz_WyciagBankowy

SELECT DISTINCT WB.wb_Id FROM nz_WyciagBankowy WB JOIN nz_WyciagBankowyOperacjaBankowa WBO ON WB.wb_Id = WBO.wbo_IdWB JOIN nz__Finanse F ON F.nzf_Id = WBO.wbo_IdOB

SELECT  UPPER( LEFT( dbo.fnNazwaMiesiaca( MIN( nzf_Data ) ), 1 ) ) + RIGHT( dbo.fnNazwaMiesiaca( MIN( nzf_Data ) ), LEN( dbo.fnNazwaMiesiaca( MIN( nzf_Data ) ) ) - 1 ) + ' ' + CONVERT( VARCHAR, YEAR( MIN( nzf_Data ) ) ) as Okres, MONTH(nzf_Data) as Miesiac,  YEAR(nzf_Data) as Rok, CASE WHEN SUM(CASE WHEN nzf_Typ = 1 THEN nzf_WartoscWaluta ELSE 0 END) = 0 THEN NULL ELSE SUM(CASE WHEN nzf_Typ = 1 THEN nzf_WartoscWaluta ELSE 0 END) END as WartoscWpl, CASE WHEN SUM(CASE WHEN nzf_Typ = 1 THEN nzf_WartoscWaluta ELSE 0 END) = 0 THEN NULL ELSE SUM(CASE WHEN nzf_Typ = 1 THEN nzf_WartoscWaluta ELSE 0 END ) END as WartoscWypl FROM nz__Finanse WHERE nzf_Typ IN (1, 1) AND 1 = 1 AND nzf_Data <= 1 AND DATEDIFF(m, nzf_Data, GetDate()) <= 11 GROUP BY YEAR(nzf_Data), MONTH(nzf_Data)  ORDER BY rok, miesiac

SELECT * FROM vwHB_transakcje_grid_view WHERE hb_IdTransakcji = ?

UPDATE hb_Transakcja SET hb_Status = ?, hb_IdOperacjiBankowej = ? WHERE hb_IdTransakcji = ?

SELECT rb_Numer FROM rb__RachBankowy WHERE rb_Id = ?

SELECT * FROM vwHB_operacje WHERE nzf_Id = ?

SELECT rb_Id FROM rb__RachBankowy WHERE dbo.fnPorownajRachunkiBankowe(rb_Numer, ?) = 0 AND rb_TypObiektu = ? AND rb_IdObiektu = ? AND rb_Status = 'N'

SELECT count(*) AS suma FROM rb__RachBankowy  WHERE rb_TypObiektu = ? AND rb_idObiektu = ? AND rb_Status = 'N'

SELECT fin_TypKursu, fin_OstatniKurs FROM dks_ParametrFinansowy WHERE fin_TypDok = ?

SELECT COUNT(1) FROM x_Tabela

SELECT kh_IdOpiekun, kh_Typ FROM vwKlienci WHERE adr_Id=1

select hb_NumerWyciagu from hb_Transakcja tr left join hb_NaglowekIStopka ng on tr.hb_IdNaglowekTr = ng.hb_IdNaglowek where hb_IdTransakcji = 1

select hb_Status from hb_Transakcja where hb_IdTransakcji = 1

UPDATE hb_Transakcja SET hb_idOperacjiBankowej = NULL WHERE hb_IdTransakcji = 1

select nzf_Import, hb_Status from hb_Transakcja left join nz__Finanse on hb_idOperacjiBankowej = nzf_Id where hb_IdTransakcji = 1

select hb_idOperacjiBankowej, TypOperacji, hb_IdentyfikatorMP, hb_PelnyNumerMP from vwHBE_transakcje_grid_view where hb_IdTransakcji = 1

SELECT rb_TypObiektu, rb_IdObiektu FROM rb__RachBankowy WHERE dbo.fnPorownajRachunkiBankowe(rb_Numer, ?) = 0 AND rb_Status = 'N'

SELECT rb_Id FROM rb__RachBankowy WHERE rb_TypObiektu = ? AND rb_IdObiektu = ? AND dbo.fnPorownajRachunkiBankowe(rb_Numer, ?) = 0 AND rb_Status = 'N'

SELECT TOP 1 hb_DataUtworzeniaWyciagu, hb_Zrodlo FROM hb_NaglowekIStopka

select hbt.hb_IdTransakcji, nzf.nzf_Id as IdObiektuPowiazanego, nzf.nzf_Typ as TypObiektuPowiazanego, hbt.hb_Status from hb_Transakcja hbt join hb_TransakcjaOczekujaca hbto on hbt.hb_IdTranOczek = hbto.hbto_Id join hb_TransakcjaOczekujacaObiekt hbtoo on hbtoo.hbtoo_IdTransOczek = hbto.hbto_Id join nz__Finanse nzf on hbtoo.hbtoo_IdObiektuPow = nzf.nzf_Id left join nz_WyciagBankowyOperacjaBankowa wbob on wbob.wbo_IdOB = nzf.nzf_Id left join nz_WyciagBankowy wb on wbob.wbo_IdWB = wb.wb_Id where ( wb.wb_Zatwierdzony IS NULL or wb.wb_Zatwierdzony <> 1 ) and nzf.nzf_Id IS NOT NULL and nzf.nzf_Typ = 1 and hbt.hb_Status <> 1 and hbt.hb_Status <> 1

select distinct hbt.hb_KodTranzakcji,hbt.hb_Kwota,hbt.hb_BilansOtwarciaWaluta,hbt.hb_OpisTranzakcji,hbt.hb_DataWaluty ,hbt.hb_DataKsiegowania,hbt.hb_Kontrahent,hbt.hb_Oznaczenie,hbt.hb_NumerWyciagu,hbt.hb_RachKontrahent ,hbt.hb_Waluta,hbt.hb_KwotaWaluty,hbt.hb_Kurs,hbt.hb_IdNaglowekTr,hbt.hb_IdTransakcji,hbt.hb_NumerRachunku ,hbt.hb_Status,hbt.hb_idOperacjiBankowej,hbt.hb_IdentyfikatorMP,hbt.hb_PelnyNumerMP ,hbt.hb_IdTransakcji, nzf.nzf_Typ as TypObiektuPowiazanego, hbt.hb_Status,hbt.hbto_Id ,hbto.hbto_IdObiektu,hbto.hbto_TypObiektu from vwHBE_transakcje_grid_view hbt join hb_TransakcjaOczekujaca hbto on hbt.hbto_Id = hbto.hbto_Id join hb_TransakcjaOczekujacaObiekt hbtoo on hbtoo.hbtoo_IdTransOczek = hbto.hbto_Id join nz__Finanse nzf on hbtoo.hbtoo_IdObiektuPow = nzf.nzf_Id where hb_Status=1 and hbtoo.hbtoo_TypObiektuPow = 1 and hbt.hb_IdRachunku = 1

SELECT hb_DataUtworzeniaWyciagu, hb_NumerWyciagu FROM hb_NaglowekIStopka WHERE hb_IdNaglowek = 1

select hb_IdNaglowek from hb_NaglowekIStopka where hb_DataUtworzeniaWyciagu > 1 AND hb_IdRachunku = 1

SELECT hb_Transformacja FROM dks_HomeBanking WHERE hb_Id = 1

SELECT pa_Nazwa FROM sl_Panstwo WHERE pa_Id=1

SELECT rb_Id, rb_Nazwa, rb_Numer FROM x_Tabela WHERE rb_typObiektu = 0 AND rb_Status = 'N'

SELECT TOP 1 adr_Nazwa FROM adr__Ewid WHERE adr_IdObiektu = 1 AND adr_TypAdresu

SELECT DISTINCT hb_IdTransakcji FROM hb_Transakcja

SELECT * FROM x_Tabela WHERE 1 = 1

SELECT * FROM x_Tabela WHERE 1=0

SELECT TOP 1 rb_Id, rb_Nazwa, rb_Numer FROM rb__RachBankowy WHERE rb_typObiektu = 0 AND rb_Status = 'N'

SELECT wl_Id FROM sl_Waluta WHERE wl_Symbol = ?

SELECT is_Rodzaj FROM is__Instytucja WHERE is_Id = ?

SELECT * FROM rb__RachBankowy WHERE rb_Status = 'N' AND rb_IdObiektu = 1 AND rb_TypObiektu = 1

SELECT rb_Id, rb_Numer, rb_Podstawowy FROM rb__RachBankowy WHERE rb_Status = 'N' AND rb_IdObiektu = ? AND rb_TypObiektu = ?

SELECT SP.nzs_Id, FIN1.nzf_Id FROM nz_FinanseSplata SP
INNER JOIN nz__Finanse FIN1 ON FIN1.nzf_Id = nzs_IdDlugu
INNER JOIN nz__Finanse FIN2 ON FIN2.nzf_Id = nzs_IdSplaty
WHERE nzs_IdSplaty = ?
UNION SELECT SP.nzs_Id, FIN1.nzf_Id FROM nz_FinanseSplata SP
INNER JOIN nz__Finanse FIN1 ON FIN1.nzf_Id = nzs_IdDlugu
INNER JOIN nz__Finanse FIN2 ON FIN2.nzf_Id = nzs_IdSplaty
WHERE nzs_IdDlugu = ?

SELECT nzf_Id FROM nz__Finanse WHERE nzf_Id = 1

SELECT hb_IdTransakcji FROM hb_Transakcja WHERE hb_IdNaglowekTr = 1 AND hb_IdTransakcji = 1 AND hb_idOperacjiBankowej IS NOT NULL

SELECT DISTINCT hb_IdTransakcji FROM hb_Transakcja JOIN hb_NaglowekIStopka ON hb_IdNaglowek = hb_IdNaglowekTr

SELECT DISTINCT hb_IdTransakcji FROM hb_Transakcja JOIN nz__Finanse ON hb_idOperacjiBankowej = nzf_Id

SELECT DISTINCT hb_IdTransakcji FROM hb_Transakcja JOIN nz__Finanse x1 ON hb_idOperacjiBankowej = nzf_Id JOIN xkh_Ewid x2 ON x1.nzf_IdObiektu = x2.khx_IdSource AND x1.nzf_TypObiektu = 1

SELECT DISTINCT hb_IdTransakcji FROM hb_Transakcja JOIN nz__Finanse ON hb_idOperacjiBankowej = nzf_Id JOIN rb__RachBankowy ON rb_TypObiektu = nzf_TypObiektu AND rb_IdObiektu = nzf_IdObiektu AND rb_Status = 'N'

UPDATE hb_Transakcja SET hb_Status = ?, hb_idOperacjiBankowej = NULL WHERE hb_IdTransakcji = ?

SELECT ?=hb_Status FROM hb_Transakcja WHERE hb_IdNaglowekTr = 1 AND hb_IdTransakcji = 1

UPDATE hb_Transakcja SET hb_Status = ? WHERE hb_IdNaglowekTr = ? AND hb_IdTransakcji = ?

UPDATE hb_Transakcja SET hb_idOperacjiBankowej = NULL, hb_Status = 0 WHERE hb_IdNaglowekTr = ? AND hb_IdTransakcji = ?

UPDATE hb_Transakcja SET hb_Status = ? WHERE hb_IdTransakcji = ?

UPDATE hb_Transakcja SET hb_idOperacjiBankowej = ?, hb_Status = 1 WHERE hb_IdNaglowekTr = ? AND hb_IdTransakcji = ?

BEGIN TRANSACTION T1 DELETE FROM hb_Transakcja WHERE hb_Idtransakcji = ?; DELETE FROM hb_NaglowekIStopka WHERE hb_IdNaglowek = ? AND (SELECT COUNT(*) FROM hb_Transakcja WHERE hb_IdNaglowekTr = ?) = 0 ; COMMIT TRANSACTION T1

INSERT INTO hb_Transakcja(hb_IdNaglowekTr, hb_DataWaluty, hb_DataKsiegowania, hb_Oznaczenie, hb_Kwota, hb_KodTranzakcji, hb_OpisTranzakcji, hb_Kontrahent, hb_RachKontrahent, hb_Waluta, hb_KwotaWaluty, hb_Kurs, hb_Tytul, hb_IdentyfikatorMP, hb_PelnyNumerMP,hb_Zrodlo ) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,1)

SELECT hb_IdNaglowek, hb_Zrodlo FROM hb_NaglowekIStopka WHERE dbo.fnPorownajRachunkiBankowe( hb_NumerRachunkuWyciagu, ? ) = 0 AND hb_DataUtworzeniaWyciagu = ? AND hb_BilansOtwarciaWaluta = ?

INSERT INTO hb_NaglowekIStopka( hb_NumerRachunkuWyciagu, hb_DataUtworzeniaWyciagu, hb_NumerWyciagu, hb_BilansOtwarciaWaluta, hb_IdRachunku, hb_Zrodlo ) VALUES (?, ?, ?, ?, ?,1)

SELECT max(hb_IdNaglowek) AS Id FROM hb_NaglowekIStopka JOIN rb__RachBankowy ON rb_Id = hb_IdRachunku WHERE dbo.fnPorownajRachunkiBankowe( hb_NumerRachunkuWyciagu, ? ) = 0

SELECT gtd_Definicja FROM gt_Definicja WHERE gtd_ObiektId = 1 AND gtd_Id = 1

SELECT wb_Id FROM hb_NaglowekIStopka JOIN nz_WyciagBankowy ON hb_IdNaglowek = wb_IdWyciaguHB AND hb_IdNaglowek = 1

SELECT * FROM hb_NaglowekIStopka WHERE hb_IdNaglowek = 1

SELECT * FROM vwHB_operacje_i_transakcje_skojarzone WHERE nzf_Id = ?

SELECT rb_IdWaluty, rb_Id FROM rb__RachBankowy WHERE dbo.fnPorownajRachunkiBankowe(rb_Numer, ?) = 0 AND rb_Status = 'N' AND rb_TypObiektu = 0 AND rb_IdWaluty = ?

SELECT rb_Id FROM rb__RachBankowy WHERE dbo.fnPorownajRachunkiBankowe(rb_Numer,?) = 0 AND rb_TypObiektu = 0

SELECT rb_IdWaluty FROM rb__RachBankowy WHERE rb_Id = ?

SELECT rb_id, rb_Wirtualny FROM rb__RachBankowy WHERE rb_Status = 'N' AND rb_TypObiektu = 0 AND rb_id = 1

SELECT wk_Zakup, wk_Sprzedaz, wk_Sredni FROM sl_WalutaBank JOIN sl_WalutaTabelaKursow ON wbn_ID = wtk_ID AND wbn_Podstawowy = 1 JOIN sl_WalutaKurs ON wtk_ID = wk_IDTabeli AND wk_Symbol = ? AND wk_Data = ?

SELECT hbp_Id, hbp_Opis FROM hb_Parser

SELECT hbp_TavStala, hbp_ProgId FROM hb_Parser WHERE hbp_Id = ?

SELECT hbp_StronaKodowa FROM hb_Parser WHERE hbp_Id = ?

UPDATE hb_Parser SET hbp_StronaKodowa = ? WHERE hbp_Id = ?

SELECT adrh_IdAdresu FROM adr_Historia WHERE adrh_Id = ?

select hb_DataUtworzeniaWyciagu,hb_IdRachunku from hb_NaglowekIStopka where hb_IdNaglowek = 1

select hb_IdNaglowek from hb_NaglowekIStopka where hb_DataUtworzeniaWyciagu >1 AND hb_IdRachunku = 1

SELECT COUNT(hb_IdTransakcji) AS Ile FROM hb_Transakcja WHERE hb_IdNaglowekTr = 1

SELECT wb_Id FROM nz_WyciagBankowy WHERE wb_IdWyciaguHB = 1

DELETE FROM hb_NaglowekIStopka WHERE hb_IdNaglowek = ? AND (SELECT COUNT(*) FROM hb_Transakcja WHERE hb_IdNaglowekTr = ?) = 0 ;

select hb_IdRachunku from hb_NaglowekIStopka left join hb_Transakcja on hb_IdNaglowekTr = hb_IdNaglowek where hb_IdTransakcji = 1

select hb_BilansOtwarciaWaluta from hb_Transakcja INNER JOIN dbo.hb_NaglowekIStopka ON hb_NaglowekIStopka.hb_IdNaglowek = dbo.hb_Transakcja.hb_IdNaglowekTr where hb_IdTransakcji = 1

SELECT * FROM vwFinanseRozKontrahenciDokBazowy WHERE 1 = 1

SELECT nzf_Id, nzf_IdObiektu, nzf_TypObiektu, CASE WHEN dko_Konto IS NULL THEN 0 ELSE 1 END AS nzf_Powiazanie, nzf_Typ, nzf_Status, nzf_Data, nzf_NumerPelny, nzf_TerminPlatnosci, spoznienie, naleznosc, Zobowiazanie, nalWaluta, ZobWaluta, nalPierwotna, zobPierwotna, nalPierwotnaWaluta, ZobPierwotnaWaluta, nzf_IdWaluty, nzf_Korekta, nzf_Program, nzf_Zrodlo, kat_Nazwa, CASE WHEN nzf_Wystawil IS NULL THEN LTRIM( COALESCE(Uzytkownik.uz_Imie, '') + ' ' + COALESCE(Uzytkownik.uz_Nazwisko, '') ) ELSE nzf_Wystawil END as Uzytkownik, dko_Konto, dkr_NrPelny, nzf_IdDokumentAuto, adrh_Symbol, adrh_Nazwa, nzf_Podtyp, CAST(0 AS MONEY) AS rozliczono,CASE WHEN ISNULL(nalWaluta, 0) > ISNULL(ZobWaluta, 0) THEN nalWaluta ELSE ZobWaluta END AS wartoscDoRozliczenia,flg_Numer, flw_CzasOstatniejZmiany, FlagaUzytk.uz_Identyfikator, flw_Komentarz, flw_IdFlagi, flg_Text, flg_Id FROM vwFinanseRozKontrahenciDokKorvBazowy AS Bk LEFT JOIN sl_Kategoria AS Kategoria ON Bk.nzf_IdKategorii=Kategoria.kat_Id LEFT JOIN pd_Uzytkownik AS Uzytkownik ON Bk.nzf_IdWystawil=Uzytkownik.uz_Id LEFT JOIN vwFinanseDekretyWszystkie AS Dekret ON Bk.nzf_Id=Dekret.nzd_IdRozrachunku LEFT JOIN adr_Historia AS Adres ON Bk.dok_PlatnikAdresHId=Adres.adrh_Id LEFT JOIN fl_Wartosc AS FlagiWartosci ON Bk.nzf_Id=FlagiWartosci.flw_IdObiektu AND flw_IdGrupyFlag = 1 LEFT JOIN pd_Uzytkownik AS FlagaUzytk ON FlagiWartosci.flw_IdUzytkownika=FlagaUzytk.uz_Id LEFT JOIN fl__Flagi AS Flagi ON FlagiWartosci.flw_IdFlagi=Flagi.flg_Id

SELECT Bk.nzf_Id,Bk.nzf_IdObiektu,Bk.nzf_TypObiektu,Bk.nzf_Typ,Bk.nzf_Status,Bk.nzf_Data,Bk.nzf_NumerPelny,Bk.nzf_TerminPlatnosci,Bk.spoznienie,Bk.naleznosc,Bk.Zobowiazanie,Bk.nalWaluta,Bk.ZobWaluta,Bk.nalPierwotna,Bk.zobPierwotna,Bk.nalPierwotnaWaluta,Bk.ZobPierwotnaWaluta,Bk.nzf_IdWaluty,Bk.nzf_Korekta,Kategoria.kat_Nazwa,CASE WHEN nzf_Wystawil IS NULL THEN LTRIM( COALESCE(Uzytkownik.uz_Imie, '') + ' ' + COALESCE(Uzytkownik.uz_Nazwisko, '') ) ELSE nzf_Wystawil END as Uzytkownik,Bk.nzf_IdDokumentAuto,Adres.adrh_Symbol,Adres.adrh_Nazwa,Bk.nzf_Podtyp,Bk.nzf_Program,Dekret.dko_Konto,CAST(0 AS MONEY) AS rozliczono,CASE WHEN ISNULL(nalWaluta, 0) > ISNULL(ZobWaluta, 0) THEN nalWaluta ELSE ZobWaluta END AS wartoscDoRozliczenia,Flagi.flg_Numer,FlagiWartosci.flw_CzasOstatniejZmiany,FlagaUzytk.uz_Identyfikator,FlagiWartosci.flw_Komentarz,FlagiWartosci.flw_IdFlagi,Flagi.flg_Text,Flagi.flg_Id FROM vwFinanseRozKontrahenciDokBazowy AS Bk LEFT JOIN sl_Kategoria AS Kategoria ON Bk.nzf_IdKategorii=Kategoria.kat_Id LEFT JOIN pd_Uzytkownik AS Uzytkownik ON Bk.nzf_IdWystawil=Uzytkownik.uz_Id LEFT JOIN adr_Historia AS Adres ON Bk.dok_PlatnikAdresHId=Adres.adrh_Id LEFT JOIN vwFinanseDekrety AS Dekret ON Bk.nzf_Id=Dekret.nzd_IdRozrachunku LEFT JOIN fl_Wartosc AS FlagiWartosci ON Bk.nzf_Id=FlagiWartosci.flw_IdObiektu AND flw_IdGrupyFlag = 1 LEFT JOIN pd_Uzytkownik AS FlagaUzytk ON FlagiWartosci.flw_IdUzytkownika=FlagaUzytk.uz_Id LEFT JOIN fl__Flagi AS Flagi ON FlagiWartosci.flw_IdFlagi=Flagi.flg_Id

SELECT hb_IdNaglowek, 'Wyciąg z dnia: '+ CONVERT(VARCHAR(50), CAST(hb_DataUtworzeniaWyciagu AS DATETIME ), 105 ) + ', o numerze: ' + hb_NumerWyciagu AS opis FROM hb_NaglowekIStopka WHERE hb_IdRachunku = 1 AND hb_Zrodlo = 1  ORDER BY hb_DataUtworzeniaWyciagu DESC, hb_NumerWyciagu DESC

SELECT wbo_IdWB FROM nz_WyciagBankowyOperacjaBankowa WHERE wbo_IdOB = 1

SELECT nzf_Id FROM nz__Finanse WHERE nzf_Typ IN (19, 20)

SELECT kpr_TypObiektu FROM kpr__Ksiega WHERE kpr_Id=1

SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_Rodzaj=1 AND kpr_TypObiektu=1 AND kpr_DataZdarzenia=1

SELECT KS1.ev_Id AS ev_Id, KS1.ev_NrDokumentu AS ev_NrDokumentu FROM vat__EwidVAT AS KS1 INNER JOIN vat__EwidVAT AS KS2 ON KS1.ev_KorektaVATIdDokKorygowany = KS2.ev_Id WHERE KS2.ev_KorektaVATIdDokKorygowany = 1 AND KS2.ev_KorektaVATTyp = 1 AND KS1.ev_KorektaVATTyp = 2

SELECT ev_Id, ev_NrDokumentu FROM vat__EwidVAT WHERE ev_KorektaVATIdDokKorygowany = 1 AND ev_KorektaVATTyp = 2

UPDATE vat__EwidVAT SET ev_Ksiegowany = 1 WHERE ev_Id = 1

SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_Rodzaj=1 AND kpr_TypObiektu=1 AND YEAR(kpr_DataZdarzenia)=1 AND MONTH(kpr_DataZdarzenia)=1

SELECT TOP(1) ev_KorektaVATTyp FROM vat__EwidVAT									WHERE ev_Id = 1

SELECT ?=pep_IdObiektu

SELECT ? = dkr_NrPelny FROM dkr__Dokument WHERE dkr_Id=1

SELECT vatp_PrzepisywanieEwidVAT, vatp_PrzepisywanieDtWpisu, vatp_PrzepisywanieDtSpWyst, vatp_PrzepisywanieDtZakDost ,vatp_PrzepisywanieMOV, vatp_PrzepisywanieKategorii, vatp_PrzepisywanieTransakcjiVAT, vatp_PrzepisywanieOpisu, vatp_PrzepisywanieKh, vatp_PrzepisywanieTP, vatp_PrzepisywanieKorektyVAT,vatp_PrzepisywanieVatMK,vatp_PrzepisywanieDatyZaplaty FROM vat_Parametr WHERE vatp_ParamEwidId=?

SELECT * FROM vat__EwidVAT WHERE ev_Id NOT IN (SELECT dv_IdEwidVAT FROM vat_DaneVAT) AND ev_Netto <> 0 AND ev_Id = 1

SELECT ev_Ksiegowany, ev_TypObiektu, ev_IdObiektu FROM vat__EwidVAT WHERE ev_Id = 1

SELECT ev_Id, ev_NrDokumentu FROM vat__EwidVAT WHERE ev_KorektaVATIdDokKorygowany = 1 AND ev_KorektaVATTyp = 1

SELECT ev_Id FROM vat__EwidVAT WHERE ev_Id != 1 AND ev_KorektaVATIdDokKorygowany = 1 AND ev_KorektaVATTyp = 1

select ROK_DEKRETU.robr_Id - ROK_VATU.robr_Id AS val from	vat__EwidVAT inner join dkr__Dokument on dkr_IdObiektu = ev_Id inner join pd_RokObrotowy ROK_DEKRETU on dkr_DataDekretacji >= ROK_DEKRETU.robr_DataOd and dkr_DataDekretacji <= ROK_DEKRETU.robr_DataDo inner join pd_RokObrotowy ROK_VATU on ev_DataWpisu >= ROK_VATU.robr_DataOd and ev_DataWpisu <= ROK_VATU.robr_DataDo where	ev_Id = 1

SELECT ?=te_Rodzaj FROM sl_TypEwidVAT WHERE te_Id=1

SELECT ?=ev_Rodzaj FROM vat__EwidVAT WHERE ev_Id=1

SELECT ev_Id FROM vat__EwidVAT WHERE ev_Rodzaj=1 AND ev_IdTypuEwidVAT=1 AND ev_TypObiektu=1 AND ev_Ksiegowany=1 AND ev_DataWpisu=1 ORDER BY ev_Id DESC

SELECT max(ev_Id) FROM vat__EwidVAT WHERE ev_Rodzaj=1 AND ev_IdTypuEwidVAT=1 AND ev_TypObiektu=1 AND ev_Ksiegowany=1 AND ev_DataWpisu=1

SELECT ev_Id FROM vat__EwidVAT WHERE ev_Rodzaj=1 AND ev_IdTypuEwidVAT=1 AND ev_TypObiektu=1 AND ev_Ksiegowany=1 AND YEAR(ev_DataWpisu)=1 AND MONTH(ev_DataWpisu)=1 ORDER BY ev_Id DESC

SELECT max(ev_Id) FROM vat__EwidVAT WHERE ev_Rodzaj=1 AND ev_IdTypuEwidVAT=1 AND ev_TypObiektu=1 AND ev_Ksiegowany=1 AND YEAR(ev_DataWpisu)=1 AND MONTH(ev_DataWpisu)=1

SELECT pws_IdKsiegi FROM pd_WspolnikSkladka WHERE (pws_IdWspolnika=1) AND (pws_Rok=1) AND (pws_Miesiac=1)

DELETE FROM pd_WspolnikSkladka WHERE (pws_IdWspolnika=1) AND (pws_Rok=1) AND (pws_Miesiac=1)

SELECT pws_IdWspolnika, pws_Rok, pws_Miesiac FROM pd_WspolnikSkladka WHERE (pws_IdKsiegi=1)

SELECT kpr_Id FROM kpr__Ksiega WHERE (kpr_TypObiektu=1) AND (kpr_IdObiektu Is Null) AND (Year(kpr_dataZdarzenia)=1) AND (Month(kpr_dataZdarzenia)=1)

DELETE FROM poj_Ksiegowanie WHERE (pojk_Rok=1) AND (pojk_Miesiac=1)

SELECT kpr_Id FROM kpr__Ksiega WHERE (kpr_TypObiektu=1) AND (kpr_IdObiektu=1) AND (Year(kpr_dataZdarzenia)=1) AND (Month(kpr_dataZdarzenia)=1)

DELETE FROM poj_Ksiegowanie WHERE (pojk_IdPojazdu=1) AND (pojk_Rok=1) AND (pojk_Miesiac=1)

SELECT sto_IdSrodka, sto_Id FROM st_Operacja WHERE (sto_TypOper=1 OR sto_TypOper=1) AND YEAR(sto_Data)=1 AND MONTH(sto_Data)=1 ORDER BY sto_IdSrodka DESC

SELECT ISNULL(SUM(CASE WHEN sto_TypOper=1 THEN 1 ELSE 0 END),0),ISNULL(SUM(CASE WHEN sto_TypOper=1 THEN 1 ELSE 0 END),0) , SUM(CASE WHEN sto_TypOper=1 THEN sto_Wartosc ELSE 0 END), SUM(CASE WHEN sto_TypOper=1 THEN -1*sto_SumaAM ELSE 0 END) FROM st_Operacja WHERE (sto_TypOper=1 OR sto_TypOper=1)  AND YEAR(sto_Data)=1 AND MONTH(sto_Data)=1

SELECT ev_KorektaVATIdDokKorygowany FROM vat__EwidVAT 								   WHERE ev_Id = 1

SELECT ev_Id FROM vat__EwidVAT 								   WHERE ev_KorektaVATIdDokKorygowany = 1

SELECT ev_Id FROM vat__EwidVAT 								   WHERE ev_KorektaVATIdDokKorygowany = 								   (SELECT TOP(1) ev_Id FROM vat__EwidVAT WHERE ev_KorektaVATIdDokKorygowany = 1)

SELECT ev_NrDokumentu FROM vat__EwidVAT 								   WHERE ev_KorektaVATIdDokKorygowany = 1

SELECT dkrp_PrzepisywanieRejestru, dkrp_PrzepisywanieDtDekretacji, dkrp_PrzepisywanieDtDokumentu, dkrp_PrzepisywanieDtOperacji, dkrp_PrzepisywanieKategorii, dkrp_PrzepisywanieKB, dkrp_PrzepisywanieTO, dkrp_PrzepisywanieWaluty, dkrp_PrzepisywanieStorna, dkrp_PrzepisywanieRodzajuDowodu, dkrp_PrzepisywanieOpisu FROM dkr_Parametr WHERE dkrp_ParamEwidId = ?

SELECT przp_PrzepisywanieDtZapisu, przp_PrzepisywanieDtZdarzenia, przp_PrzepisywanieKategorii, przp_PrzepisywanieOpisu, przp_PrzepisywanieKh, przp_PrzepisywanieVAT, przp_PrzepisywanieStawkaVat FROM prz_Parametr WHERE przp_Id = 1

SELECT kprp_PrzepisywanieDtZdarzenia, kprp_PrzepisywanieOpisu, kprp_PrzepisywanieKategorii, kprp_PrzepisywanieKh, kprp_PrzepisywanieVAT, kprp_PrzepisywanieDtZdarzeniaGospodarczego, kprp_PrzepisywanieKorektyKUP,kprp_PrzepisywanieDatyZaplaty,kprp_PrzepisywaniePrzypadek,kprp_PrzepisywanieStawkaVat,kprp_PrzepisywanieTypOpisuBr,kprp_PrzepisywanieOpisBr FROM kpr_Parametr WHERE kprp_Id = 1

SELECT vat_nazwa FROM sl_StawkaVAT WHERE vat_id=1 AND vat_CzyWidoczna=0

select top 1 te_id from sl_TypEwidVAT where te_Rodzaj=1 order by te_Pozycja

SELECT ev_DokVatMarza, ev_IdObiektu FROM vat__EwidVAT WHERE ev_Id = 1

SELECT pep_IdObiektu FROM par_EwidProfil
INNER JOIN par__Ewid ON pep_IdUzytkownika = ? AND pep_IdObiektu=pe_Id AND pe_IdTypu
in (1)

SELECT count(*) AS liczba, sum(ev_Netto) AS suma FROM vat__EwidVAT WHERE ev_Rodzaj=1 AND ev_IdTypuEwidVAT=1 AND ev_TypObiektu=1 AND ev_Ksiegowany=1 AND ev_DataWpisu=1

SELECT count(*) AS liczba, sum(ev_Netto) AS suma FROM vat__EwidVAT WHERE ev_Rodzaj=1 AND ev_IdTypuEwidVAT=1 AND ev_TypObiektu=1 AND ev_Ksiegowany=1 AND YEAR(ev_DataWpisu)=1 AND MONTH(ev_DataWpisu)=1

UPDATE vat__EwidVAT SET ev_TypObiektu=1, ev_IdObiektu=1 WHERE ev_Id<=1 AND ev_Rodzaj=1 AND ev_IdTypuEwidVAT=1 AND ev_TypObiektu=1 AND ev_Ksiegowany=1 AND ev_DataWpisu=1

UPDATE vat__EwidVAT SET ev_TypObiektu=1, ev_IdObiektu=NULL WHERE ev_Id<=1 AND ev_Rodzaj=1 AND ev_IdTypuEwidVAT=1 AND ev_TypObiektu=1 AND ev_Ksiegowany=1 AND ev_DataWpisu=1

SELECT pw_Nazwisko+' '+pw_Imie AS Wspolnik, pw_SklUbezpEm_Koszty, pw_SklUbezpRent_Koszty, pw_SklUbezpChor_Koszty, pw_SklUbezpWyp_Koszty, pw_SklFP_Koszty, pw_SklUbezpZdr_Koszty FROM pd_Wspolnik WHERE pw_Id=1

SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_TypObiektu=1 AND kpr_IdObiektu=1

SELECT zpk_Id FROM zpk__Ksiega WHERE zpk_TypObiektu=1 AND zpk_IdObiektu=1

UPDATE pd_WspolnikSkladka SET pws_StatusKsiegowy=1 WHERE pws_Id=1

SELECT ?=okr_Aktywny FROM pd_Okres WHERE okr_DataOd<=1 AND okr_DataDo>=1

SELECT robr_Id,robr_Symbol,robr_DataOd,robr_DataDo,robr_Zamkniety FROM pd_RokObrotowy
where robr_DataOd<=1 AND robr_DataDo>=1

SELECT ?=okr_Id FROM pd_Okres WHERE okr_DataOd<=1 AND okr_DataDo>=1

SELECT ?=robr_Id FROM pd_RokObrotowy WHERE robr_DataOd<=1 AND robr_DataDo>=1

SELECT adr_NazwaPelna FROM adr__Ewid WHERE adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT ? = ko_JestLisciem FROM pk_PlanKont WHERE ko_IdRokuObrotowego = 1 AND ko_nr = 'x'

SELECT ko_walutowe, ko_waluta FROM pk_PlanKont WHERE ko_IdRokuObrotowego = 1 AND ko_nr = 'x'

SELECT ?=vat_Id FROM sl_StawkaVAT WHERE vat_Symbol = 'x'

IF EXISTS(SELECT ev_Id FROM vat__EwidVAT WHERE ev_Rodzaj=1 AND ev_IdTypuEwidVAT=1 AND ev_TypObiektu=1 AND ev_DataWpisu=1) SELECT 1

IF EXISTS(SELECT ev_Id FROM vat__EwidVAT WHERE ev_Rodzaj=1 AND ev_IdTypuEwidVAT=1 AND ev_TypObiektu=1 AND ev_DataWpisu>=1 AND ev_DataWpisu<=1) SELECT 1

SELECT mv_Metoda FROM vat_MetodaRozl  WHERE mv_Rok<1 OR (mv_Rok=1 AND mv_Kwartal<=1) ORDER BY mv_Rok DESC, mv_Kwartal DESC

select te_nazwa from sl_TypEwidVAT where te_id=1

SELECT ?=COUNT(poj_Id) FROM poj_Pojazd  WHERE poj_UzywanyJako = 1 AND poj_PelneOdliczenieVAT=1 AND poj_Id = 1

SELECT * FROM pd__Podmiot WHERE pd_TypKsiegowosci = 1

SELECT  kpr_Id, kpr_NrDokumentu, kpr_DataZdarzenia, kpr_Rodzaj, kpr_IdKh,  kpr_NazwaPelnaKh AS kpr_NazwaKh, kpr_UlicaKh, kpr_MiastoKh, kpr_KodPocztowyKh, kpr_NIPKh,  kpr_IdKategorii, kpr_Opis,  kpr_KolPrzychSpTowUsl, kpr_KolPrzychPozostale, kpr_KolPrzychRazem, kpr_KolZakTowarow, kpr_KolZakKosztyUbocz,  kpr_KolWydReprRekl, kpr_KolWydWynagr, kpr_KolWydPozostale, kpr_KolWydRazem, kpr_KolInne, [dbo].[fnCutToCRString]( kpr_KolUwagi ) AS kpr_KolUwagi,  kpr_Zakupy, kpr_ZakupyWydatki, kpr_Dochod, kpr_Uniewazniony, kpr_TypObiektu, kpr_IdObiektu,  kpr_Importowany, kpr_KorektaSN, kpr_IdDokImport, kpr_TypDokImport, kpr_DataZdarzeniaGospodarczego, kpr_KolBadaniaRozwoj, kpr_OpisKolBadaniaRozwoj  FROM kpr__Ksiega WHERE YEAR(kpr_DataZdarzenia)=1 AND MONTH(kpr_DataZdarzenia)=1 ORDER BY kpr_DataZdarzenia, kpr_Id

select MONTH(kpr_DataZdarzenia) as Miesiac,  SUM( kpr_KolPrzychSpTowUsl )  as kpr_KolPrzychSpTowUsl,  SUM( kpr_KolPrzychPozostale ) as kpr_KolPrzychPozostale,  SUM( kpr_KolPrzychRazem )     as kpr_KolPrzychRazem,  SUM( kpr_KolZakTowarow)       as kpr_KolZakTowarow,  SUM( kpr_KolZakKosztyUbocz)   as kpr_KolZakKosztyUbocz,  SUM( kpr_KolWydReprRekl)      as kpr_KolWydReprRekl,  SUM( kpr_KolWydWynagr)        as kpr_KolWydWynagr,  SUM( kpr_KolWydPozostale)     as kpr_KolWydPozostale,  SUM( kpr_KolWydRazem)         as kpr_KolWydRazem,  SUM( kpr_KolInne)             as kpr_KolInne  from kpr__Ksiega  where kpr_DataZdarzenia>=1 AND kpr_DataZdarzenia<=1 AND kpr_Uniewazniony = 0 AND kpr_TypObiektu<>8  group by MONTH(kpr_DataZdarzenia) ORDER BY MONTH(kpr_DataZdarzenia)

SELECT kpr_DataZdarzenia, kpr_ZakupyWydatki FROM kpr__Ksiega WHERE YEAR(kpr_DataZdarzenia)=1 AND kpr_Uniewazniony=0 AND kpr_TypObiektu=1 ORDER BY kpr_DataZdarzenia

DECLARE @IdPoz1 int

SELECT  @IdPoz1 = str_id FROM prz__StawkaRyczaltu WHERE str_Pozycja = 1

select TOP 6 str_Wartosc  from prz__StawkaRyczaltu ORDER BY str_Pozycja

SELECT prz_Id, prz_DataZapisu FROM prz__Przychod WHERE prz_DataZapisu>=1 AND prz_DataZapisu<=1  ORDER BY prz_DataZapisu, prz_Id

SELECT MIN(prz_Id), MAX(prz_Id) FROM prz__Przychod WHERE prz_DataZapisu>=1 AND prz_DataZapisu<=1

SELECT COUNT(*) FROM prz__Przychod  WHERE YEAR(prz_DataZapisu)=1 AND prz_DataZapisu < 1

SELECT COUNT(*) FROM prz__Przychod  WHERE YEAR(prz_DataZdarzenia)=1 AND MONTH(prz_DataZdarzenia)=1 AND DAY(prz_DataZdarzenia) < 1

SELECT COUNT(*) FROM prz__Przychod  WHERE prz_DataZapisu >= 1 AND prz_DataZapisu < 1

SELECT MIN(prz_DataZapisu), MAX(prz_DataZapisu) FROM prz__Przychod  WHERE prz_Id IN (SELECT ev_IdObiektu FROM vat__EwidVAT WHERE ev_Rodzaj = 0 AND ev_TypObiektu = 2 AND (ev_DataWpisu >= 1 AND ev_DataWpisu <= 1 OR ev_MiesiacOdliczVAT >= 1 AND ev_MiesiacOdliczVAT <= 1))

SELECT kpr_Id, kpr_DataZdarzenia FROM kpr__Ksiega WHERE kpr_DataZdarzenia>=1 AND kpr_DataZdarzenia<=1  ORDER BY kpr_DataZdarzenia, kpr_Id

SELECT MIN(kpr_Id), MAX(kpr_Id) FROM kpr__Ksiega WHERE kpr_DataZdarzenia>=1 AND kpr_DataZdarzenia<=1

SELECT COUNT(*) FROM kpr__Ksiega  WHERE YEAR(kpr_DataZdarzenia)=1 AND kpr_DataZdarzenia < 1

SELECT COUNT(*) FROM kpr__Ksiega  WHERE YEAR(kpr_DataZdarzenia)=1 AND MONTH(kpr_DataZdarzenia)=1 AND DAY(kpr_DataZdarzenia) < 1

SELECT MIN(kpr_DataZdarzenia), MAX(kpr_DataZdarzenia) FROM kpr__Ksiega  WHERE kpr_Id IN (SELECT ev_IdObiektu FROM vat__EwidVAT WHERE ev_Rodzaj = 0 AND ev_TypObiektu = 1 AND (ev_DataWpisu >= 1 AND ev_DataWpisu <= 1 OR ev_MiesiacOdliczVAT >= 1 AND ev_MiesiacOdliczVAT <= 1))

select te_Nazwa from sl_TypEwidVat where te_Id = 1

SELECT ?=vat_Stawka FROM sl_StawkaVAT WHERE vat_Id = ?

SELECT ?=vat_Id FROM sl_StawkaVAT WHERE vat_Symbol = 'npo'

SELECT ? = zpk_Id FROM zpk__Ksiega WHERE zpk_Rodzaj = 0 AND zpk_KorektaSN = 1 AND YEAR(zpk_DataZdarzenia) = 1 AND MONTH(zpk_DataZdarzenia) = 1

SELECT dkr_NrPelny, dkr_DataDekretacji FROM dkr__Dokument WHERE dkr_Id = 1

SELECT zpkp_PrzeszpiszKhId, zpkp_PrzepiszKatId, zpkp_PrzepiszData, zpkp_PrzepiszDataGosp, zpkp_PrzepiszArt17, zpkp_PrzepiszOpis, zpkp_PrzepiszBO, zpkp_PrzepiszBOWolny, zpkp_PrzepiszVat, zpkp_PrzepiszWydDochZwol, zpkp_PrzepiszWydDochZwolLataub FROM zpk_Parametr WHERE zpkp_Id = 1

SELECT ?=dkr_DataDekretacji FROM dkr__Dokument WHERE dkr_Id = 1

SELECT pa_KodPanstwaUE FROM kh__Kontrahent INNER JOIN adr__Ewid ON kh_Id = adr_IdObiektu AND kh_Id=1 AND adr_TypAdresu=1 INNER JOIN sl_Panstwo ON adr_IdPanstwo=pa_Id

SELECT ? = kh_OpisOperacji FROM kh__Kontrahent WHERE kh_Id = 1

SELECT ev_KorektaVATIdDokKorygowany FROM vat__EwidVAT

SELECT ev_Id FROM vat__EwidVAT

SELECT ev_NrDokumentu FROM vat__EwidVAT

SELECT TOP(1) ev_KorektaVATTyp FROM vat__EwidVAT

SELECT ? = CASE WHEN EXISTS (SELECT kpd_Id FROM sl_KategoriaPozycjiDekretu WHERE kpd_Id = 1) THEN 1 ELSE 0 END

SELECT * FROM pd_Okres WHERE okr_DataDo=(SELECT MAX(okr_DataDo) FROM pd_Okres)

SELECT * FROM pd_Okres WHERE okr_DataOd=(SELECT MIN(okr_DataOd) FROM pd_Okres)

IF EXISTS  (SELECT uzo_IdUzytkownika FROM pd_UzytkOkres WHERE uzo_IdOkresu=1)  OR EXISTS  (SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_DataZdarzenia>=1 AND kpr_DataZdarzenia<=1)  OR EXISTS  (SELECT ev_Id FROM vat__EwidVAT WHERE ev_DataWpisu>=1 AND ev_DataWpisu<=1)  OR EXISTS  (SELECT prz_Id FROM prz__Przychod WHERE prz_DataZapisu>=1 AND prz_DataZapisu<=1)  OR EXISTS  (SELECT de_Id FROM dekl__Ewid WHERE de_OkresOd>=1 AND de_OkresOd<=1)  OR EXISTS  (SELECT dz_Id FROM dekl_Zus WHERE dz_Okres>=1 AND dz_Okres<=1)  OR EXISTS  (SELECT ppr_Id FROM poj_eksploatacja WHERE ppr_Data>=1 AND ppr_Data<=1)  OR EXISTS  (SELECT rem_Id FROM rem__Ewid WHERE rem_Data>=1 AND rem_Data<=1)  SELECT 1

select top 1 okr_id from pd_Okres where okr_DataOd < 1

select top 1 okr_id from pd_Okres where okr_DataOd > 1

IF EXISTS (SELECT okr_Id FROM pd_Okres WHERE okr_Aktywny=1 AND okr_Id<>1) SELECT 1

SELECT ev_Id FROM vat__EwidVAT where ev_IdObiektu=1 AND ev_TypObiektu=1 AND ev_KorektaSN=1

DECLARE @dtOd DATETIME
 DECLARE @dtDo DATETIME
 SET @dtOd = 1
 SET @dtDo = 1
 SELECT prz_Id, prz_DataZapisu FROM prz__Przychod WHERE (prz_DataZapisu>=@dtOd AND prz_DataZapisu<=@dtDo) OR (prz_DataZdarzenia>=@dtOd AND prz_DataZdarzenia<=@dtDo)
 ORDER BY prz_DataZapisu, prz_Id

DECLARE @dtOd DATETIME
 DECLARE @dtDo DATETIME
 SET @dtOd = 1
 SET @dtDo = 1
 SELECT MIN(prz_Id), MAX(prz_Id) FROM prz__Przychod WHERE (prz_DataZapisu>=@dtOd AND prz_DataZapisu<=@dtDo) OR (prz_DataZdarzenia>=@dtOd AND prz_DataZdarzenia<=@dtDo)

DECLARE @nRok	NUMERIC
 DECLARE @dtData DATETIME
 SET @nRok = 1
 SET @dtData = 1
 SELECT COUNT(*) FROM prz__Przychod
 WHERE (YEAR(prz_DataZapisu)=@nRok AND prz_DataZapisu < @dtData)

DECLARE @nRok		NUMERIC
 DECLARE @nMiesiac	NUMERIC
 DECLARE @nDzien		NUMERIC
 SET @nRok		= 1
 SET @nMiesiac	= 1
 SET @nDzien		= 1
 SELECT COUNT(*) FROM prz__Przychod
 WHERE (YEAR(prz_DataZapisu)=@nRok AND MONTH(prz_DataZapisu)=@nMiesiac AND DAY(prz_DataZapisu) < @nDzien)

DECLARE @dtOd DATETIME
 DECLARE @dtDo DATETIME
 SET @dtOd = 1
 SET @dtDo = 1
 SELECT COUNT(*) FROM prz__Przychod  WHERE (prz_DataZapisu >= @dtOd AND prz_DataZapisu < @dtDo)

SELECT CASE WHEN MIN(prz_DataZapisu)<=MIN(prz_DataZdarzenia) THEN MIN(prz_DataZapisu) ELSE MIN(prz_DataZdarzenia) END,
CASE WHEN MAX(prz_DataZapisu)>=MAX(prz_DataZdarzenia) THEN MAX(prz_DataZapisu) ELSE MAX(prz_DataZdarzenia) END FROM prz__Przychod

SELECT kprp_PrzepisywanieKorektyKUP,kprp_PrzepisywanieDatyZaplaty FROM kpr_Parametr

select te_Id from sl_TypEwidVat where te_Rodzaj = 1

select te_Id from sl_TypEwidVat where te_Rodzaj = 0

select ev_Id from vat__EwidVAT where ev_MiesiacOdliczVAT >= 1 and ev_MiesiacOdliczVAT <= 1 and ev_IdTypuEwidVat = 1 and ev_Rodzaj = 1 AND ev_TransakcjaVAT<>1

select ev_Id from vat__EwidVAT where ev_MiesiacOdliczVAT >= 1 and ev_MiesiacOdliczVAT <= 1 and ev_IdTypuEwidVat = 1 and ev_Rodzaj = 0

SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_Rodzaj=1 AND kpr_TypObiektu=1 AND kpr_IdObiektu=1 AND YEAR(kpr_DataZdarzenia)=1 AND MONTH(kpr_DataZdarzenia)=1

SELECT vatp_PrzepisywanieKorektyVAT,vatp_PrzepisywanieVatMK,vatp_PrzepisywanieDatyZaplaty FROM vat_Parametr

select top 1 okr_Id from pd_Okres

select top 1 * from pd_Okres order by okr_DataDo desc

select top 1 * from pd_Okres order by okr_DataOd

SELECT ?=rks_Symbol FROM sl_RejestrKsiegowy WHERE rks_Id = 1

SELECT rdk_Id FROM sl_RodzajDowoduKsiegowego WHERE rdk_Id = 1

SELECT dok_typ, dok_Podtyp, dok_StatusKsieg FROM dok__Dokument WHERE dok_id = 1

SELECT 60 AS _typ, sto_TypOper AS _podTyp, sto_Import FROM st_Operacja WHERE sto_id=1

SELECT nzf_Typ, 0 AS _podTyp, nzf_Import FROM nz__Finanse WHERE nzf_id = 1

SELECT 44 AS _Typ, 0 AS _podTyp, nzk_Import FROM nz_Kompensata WHERE nzk_id = 1

if exists ( SELECT * FROM pd__podmiot WHERE pd_typKadr = 2 )  SELECT 1 AS _typ, 0 AS _podTyp,    CASE 1       WHEN 104 THEN ru_StatusImportuRachunku       WHEN 112 THEN ru_StatusImportuSkladek       WHEN 547 THEN ru_StatusImportuZaliczek    END AS _status  FROM plb_RachunekDoUmowyCP WHERE ru_id = 1 AND 1 IN ( 104, 112, 547) else  SELECT 1 AS _typ, 0 AS _podTyp,    CASE 1       WHEN 104 THEN ru_StatusImportu       WHEN 112 THEN ru_StatusImportuSkladek    END AS _status  FROM pl_RachunekDoUmowyCP WHERE ru_id = 1 AND 1 IN ( 104, 112)

if exists ( SELECT * FROM pd__podmiot WHERE pd_typKadr = 2 )  SELECT 1 AS _typ, 0 AS _podTyp,    CASE 1       WHEN 106 THEN lp_StatusKsiegowyLP       WHEN 111 THEN lp_StatusKsiegowySkladki       WHEN 545 THEN lp_StatusKsiegowyZaliczki    END AS _status  FROM plb_ListaPlac WHERE lp_id = 1 AND 1 IN ( 106, 111, 545) AND lp_Zatwierdzona=1 else  SELECT 1 AS _typ, 0 AS _podTyp,    CASE 1       WHEN 106 THEN lp_StatusImportu       WHEN 111 THEN lp_StatusImportuSkladek    END AS _status  FROM pl_ListaPlac WHERE lp_id = 1 AND 1 IN ( 106, 111) AND lp_Zatwierdzona=1

SELECT ev_id AS [#id] FROM vat__EwidVat

SELECT TOP 1 te_rodzaj  FROM sl_TypEwidVAT WHERE te_Id=1

SELECT ev_id, ev_Rodzaj FROM vat__EwidVAT WHERE ev_NrDokumentu = 'x' AND ev_IdOkresuRoku = 1

SELECT ev_id, ev_Rodzaj FROM vat__EwidVAT WHERE ev_id = 1

SELECT  dkr_id AS [#id] FROM dkr__dokument

SELECT dkr_id FROM dkr__Dokument WHERE dkr_NrPelny = 'x' AND dkr_IdRoku = 1

SELECT dkr_id FROM dkr__Dokument WHERE dkr_id = 1

SELECT ? = dwew_Wystawil FROM dw__Dokument WHERE
  (dwew_Id = (SELECT MAX(dwew_Id) AS Expr1 FROM dw__Dokument AS dw__Dokument_1))

SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_Rodzaj=1 AND kpr_TypObiektu=1 AND kpr_IdObiektu=1 AND kpr_DataZdarzenia=1

SELECT vat_Id, vat_Symbol FROM sl_StawkaVAT

SELECT ev_NrDokumentu FROM vat__EwidVAT WHERE ev_Id = 1

select roz.nzf_WartoscWaluta AS Wartosc, roz.nzf_DataOstatniejSplaty as Data from vat__EwidVAT vat INNER JOIN dok__Dokument dok ON ( ev_IdDokImport = dok_Id AND ev_TypDokImport = 1 ) INNER JOIN nz__Finanse roz ON ( nzf_IdDokumentAuto = dok_Id AND nzf_Zrodlo = 3 ) where roz.nzf_DataOstatniejSplaty IS NOT NULL AND vat.ev_Id = 1

SELECT	nzf_WartoscWaluta AS Wartosc
,nzf_DataOstatniejSplaty AS Data
,kh_CentrumAut AS CentrumKart
, kh_InstKredytowa AS CentrumRat
FROM vat__EwidVAT
LEFT JOIN dkr__Dokument ON ev_IdObiektu = dkr_Id AND ( ev_TypObiektu = 11 OR ev_TypObiektu = 12)
LEFT JOIN dkr_Pozycja ON dkr_id = dko_IdDokumentu
JOIN nz_RozDekret ON nzd_IdDekretu = dko_Id
LEFT JOIN nz__Finanse ON nzd_IdRozrachunku = nzf_Id
LEFT JOIN kh__Kontrahent ON nzf_IdObiektu = kh_Id
WHERE nzf_TypObiektu = 1 AND (nzf_Typ = 39 OR nzf_Typ = 40)
AND ev_Id =1

UPDATE vat__EwidVAT SET ev_KorektaVATDataPlatnosci=1 WHERE ev_Id=1

SELECT kpr_IdKategorii, kpr_Opis, kpr_KolUwagi FROM kpr__Ksiega WHERE YEAR(kpr_DataZdarzenia)=1 AND MONTH(kpr_DataZdarzenia)=1 AND kpr_TypObiektu=1

SELECT DISTINCT ev_Id FROM vat__EwidVAT

SELECT DISTINCT ev_Id FROM vat__EwidVAT JOIN xkh_Ewid x2 ON ev_IdKh = x2.khx_IdSource AND ev_Rodzaj=0

SELECT DISTINCT ev_Id FROM vat__EwidVAT INNER JOIN kh_CechaKh ON ev_IdKh = ck_IdKhnt INNER JOIN sl_CechaKh ON ck_IdCecha = ckh_Id

SELECT DISTINCT ev_Id FROM vat__EwidVAT INNER JOIN sl_Kategoria ON ev_IdKategorii=kat_Id

SELECT ev_IdDokVAT, ev_Rodzaj FROM vat__EwidVAT WHERE ev_Id=1

SELECT ev_Rodzaj FROM vat__EwidVAT WHERE ev_Id=1

SELECT ev_IdDokVAT, ev_Rodzaj, ev_TransakcjaVAT FROM vat__EwidVAT WHERE ev_Id=1

SELECT ev_IdDokVAT,ev_Rodzaj,ev_DokVatMarza FROM vat__EwidVAT WHERE ev_Id=1

SELECT * FROM vat__EwidVAT WHERE ev_Id=1

SELECT ev_Rodzaj, ev_IdDokVAT FROM vat__EwidVAT WHERE ev_Id=1

SELECT ev_Rodzaj, ev_IdDokVATDod FROM vat__EwidVAT WHERE ev_Id=1

SELECT ev_Rodzaj FROM vat__EwidVAT WHERE ev_Id = 1

SELECT zpk_Id, zpk_DataZdarzenia FROM zpk__Ksiega WHERE zpk_DataZdarzenia >= 1 AND zpk_DataZdarzenia <= 1 AND zpk_BilansOtwarcia = 0 ORDER BY zpk_DataZdarzenia, zpk_Id

SELECT MIN(zpk_Id), MAX(zpk_Id) FROM zpk__Ksiega WHERE zpk_DataZdarzenia >= 1 AND zpk_DataZdarzenia <= 1 AND zpk_BilansOtwarcia = 0

SELECT COUNT(*) FROM zpk__Ksiega WHERE YEAR(zpk_DataZdarzenia) = 1 AND zpk_DataZdarzenia < 1 AND zpk_BilansOtwarcia = 0

SELECT MIN(zpk_DataZdarzenia), MAX(zpk_DataZdarzenia) FROM zpk__Ksiega WHERE zpk_Id IN (SELECT ev_IdObiektu FROM vat__EwidVAT WHERE ev_Rodzaj = 0 AND ev_TypObiektu IN (15, 16) AND (ev_DataWpisu >= 1 AND ev_DataWpisu <= 1 OR ev_MiesiacOdliczVAT >= 1 AND ev_MiesiacOdliczVAT <= 1)) AND zpk_BilansOtwarcia = 0

select roz.nzf_TerminPlatnosci AS TerminPlatnosci from vat__EwidVAT vat INNER JOIN dok__Dokument dok ON ( ev_IdDokImport = dok_Id AND ev_TypDokImport = 1 ) INNER JOIN nz__Finanse roz ON ( nzf_IdDokumentAuto = dok_Id AND nzf_Zrodlo = 3 ) where roz.nzf_DataOstatniejSplaty IS NOT NULL AND vat.ev_Id = 1

SELECT	nzf_TerminPlatnosci AS TerminPlatnosci
,kh_CentrumAut AS CentrumKart
, kh_InstKredytowa AS CentrumRat
FROM vat__EwidVAT
LEFT JOIN dkr__Dokument ON ev_IdObiektu = dkr_Id AND ( ev_TypObiektu = 11 OR ev_TypObiektu = 12)
LEFT JOIN dkr_Pozycja ON dkr_id = dko_IdDokumentu
JOIN nz_RozDekret ON nzd_IdDekretu = dko_Id
LEFT JOIN nz__Finanse ON nzd_IdRozrachunku = nzf_Id
LEFT JOIN kh__Kontrahent ON nzf_IdObiektu = kh_Id
WHERE nzf_TypObiektu = 1 AND (nzf_Typ = 39 OR nzf_Typ = 40)
AND ev_Id =1

IF object_id('tempdb..#tmp_LpToId') IS NOT NULL  DROP TABLE #tmp_LpToId CREATE TABLE #tmp_LpToId ( [ID] [int] NOT NULL , [LP] [int] NOT NULL )

INSERT INTO #tmp_LpToId values (1,1)

SELECT ev_Id FROM vat__EwidVAT WHERE ev_Id IN (1) AND ev_KorektaVATTyp <> 0 ORDER BY ev_KorektaVATTyp DESC

SELECT
EwVATZak.ev_Id
,1 AS kpr_Id
,EwVATZak.ev_KorektaVATTyp
,EwVATZak.ev_TypObiektu
,EwVATZak.ev_TransakcjaVAT
,EwVATZak.ev_RodzajZakupu
,EwVATZak.ev_MiesiacOdliczVAT
,EwVATZak.ev_DataWpisu
,EwVATZak.ev_NrDokumentu
,EwVATZak.ev_NazwaKh
,EwVATZak.ev_Netto
,EwVATZak.ev_KwotaVAT
,EwVATZak.ev_Brutto
,EwVATZak.ev_DataZakDostawy
,EwVATZak.ev_TerminPlatnosci
,EwVATZak.ev_KorektaVATDataPlatnosci
,EwVATZak.ev_KorektaVATPlatnoscCzesciowa
,EwVATZak.ev_KorektaVATTerminKorekty
,EwVATZak.tmp_Skorygowany
,EwVATZak.tmp_PonownieZaliczony
,Flagi.flg_Numer
,FlagiWartosci.flw_CzasOstatniejZmiany
,FlagaUzytk.uz_Identyfikator
,FlagiWartosci.flw_Komentarz
,FlagiWartosci.flw_IdFlagi
,Flagi.flg_Text
,Flagi.flg_Id
,NULL AS dkr_NrPelny
FROM vwVATZakDoKorekty AS EwVATZak
LEFT JOIN vwEwidVAT4Grid AS EwVATZak2 ON EwVATZak.ev_IdDokVAT=EwVATZak2.ev_Id_2
LEFT JOIN kpr__Ksiega AS VEVOPrz ON EwVATZak.ev_IdObiektu=VEVOPrz.kpr_Id AND ev_TypObiektu=1
LEFT JOIN sl_Kategoria AS Kategoria ON EwVATZak.ev_IdKategorii=Kategoria.kat_Id
LEFT JOIN fl_Wartosc AS FlagiWartosci ON EwVATZak.ev_ID=FlagiWartosci.flw_IdObiektu AND flw_IdGrupyFlag = 29
LEFT JOIN pd_Uzytkownik AS FlagaUzytk ON FlagiWartosci.flw_IdUzytkownika=FlagaUzytk.uz_Id
LEFT JOIN fl__Flagi AS Flagi ON FlagiWartosci.flw_IdFlagi=Flagi.flg_Id
 WHERE 1 = 1
ORDER BY ev_MiesiacOdliczVAT,ev_Id

SELECT
EwVATSp.ev_Id
,LP AS kpr_Id
,EwVATSp.ev_KorektaVATTyp
,EwVATSp.ev_TypObiektu
,EwVATSp.ev_TransakcjaVAT
,EwVATSp.ev_MiesiacOdliczVAT
,EwVATSp.ev_DataWpisu
,EwVATSp.ev_NrDokumentu
,EwVATSp.ev_NazwaKh
,EwVATSp.ev_Netto
,EwVATSp.ev_KwotaVAT
,EwVATSp.ev_Brutto
,EwVATSp.ev_DataZakDostawy
,EwVATSp.ev_TerminPlatnosci
,EwVATSp.ev_KorektaVATDataPlatnosci
,EwVATSp.ev_KorektaVATPlatnoscCzesciowa
,EwVATSp.ev_KorektaVATTerminKorekty
,EwVATSp.tmp_Skorygowany
,EwVATSp.tmp_PonownieZaliczony
,Flagi.flg_Numer
,FlagiWartosci.flw_CzasOstatniejZmiany
,FlagaUzytk.uz_Identyfikator
,FlagiWartosci.flw_Komentarz
,FlagiWartosci.flw_IdFlagi
,Flagi.flg_Text
,Flagi.flg_Id
,NULL AS dkr_NrPelny
FROM vwVATSpDoKorekty AS EwVATSp
LEFT JOIN vwEwidVAT4Grid AS EwVATSp2 ON EwVATSp.ev_IdDokVAT=EwVATSp2.ev_ID_2
LEFT JOIN x_Tabela AS VEVOPrz ON EwVATSp.ev_IdObiektu=VEVOPrz.x_Kolumna AND ev_TypObiektu=1
LEFT JOIN sl_Kategoria AS Kategoria ON EwVATSp.ev_IdKategorii=Kategoria.kat_Id
LEFT JOIN fl_Wartosc AS FlagiWartosci ON EwVATSp.ev_ID=FlagiWartosci.flw_IdObiektu AND flw_IdGrupyFlag = 28
LEFT JOIN pd_Uzytkownik AS FlagaUzytk ON FlagiWartosci.flw_IdUzytkownika=FlagaUzytk.uz_Id
LEFT JOIN fl__Flagi AS Flagi ON FlagiWartosci.flw_IdFlagi=Flagi.flg_Id
LEFT JOIN #tmp_LpToId ON x_Kolumna = ID
WHERE 1 = 1
ORDER BY ev_MiesiacOdliczVAT,ev_Id

SELECT
EwVATZak.ev_Id
,1 AS kpr_Id
,EwVATZak.ev_KorektaVATTyp
,EwVATZak.ev_TypObiektu
,EwVATZak.ev_TransakcjaVAT
,EwVATZak.ev_RodzajZakupu
,EwVATZak.ev_MiesiacOdliczVAT
,EwVATZak.ev_DataWpisu
,EwVATZak.ev_NrDokumentu
,EwVATZak.ev_NazwaKh
,EwVATZak.ev_Netto
,EwVATZak.ev_KwotaVAT
,EwVATZak.ev_Brutto
,EwVATZak.ev_DataZakDostawy
,EwVATZak.ev_TerminPlatnosci
,EwVATZak.ev_KorektaVATDataPlatnosci
,EwVATZak.ev_KorektaVATPlatnoscCzesciowa
,EwVATZak.ev_KorektaVATTerminKorekty
,EwVATZak.tmp_Skorygowany
,EwVATZak.tmp_PonownieZaliczony
,Flagi.flg_Numer
,FlagiWartosci.flw_CzasOstatniejZmiany
,FlagaUzytk.uz_Identyfikator
,FlagiWartosci.flw_Komentarz
,FlagiWartosci.flw_IdFlagi
,Flagi.flg_Text
,Flagi.flg_Id
,Dekret.x_Kolumna
FROM vwVATZakDoKorekty AS EwVATZak
LEFT JOIN vwEwidVAT4Grid AS EwVATZak2 ON EwVATZak.ev_IdDokVAT=EwVATZak2.ev_Id_2
LEFT JOIN x_Tabela AS Dekret ON EwVATZak.ev_IdObiektu=Dekret.x_Kolumna AND ev_TypObiektu IN (1)
LEFT JOIN sl_Kategoria AS Kategoria ON EwVATZak.ev_IdKategorii=Kategoria.kat_Id
LEFT JOIN fl_Wartosc AS FlagiWartosci ON EwVATZak.ev_ID=FlagiWartosci.flw_IdObiektu AND flw_IdGrupyFlag = 29
LEFT JOIN pd_Uzytkownik AS FlagaUzytk ON FlagiWartosci.flw_IdUzytkownika=FlagaUzytk.uz_Id
LEFT JOIN fl__Flagi AS Flagi ON FlagiWartosci.flw_IdFlagi=Flagi.flg_Id
 WHERE 1 = 1
ORDER BY ev_MiesiacOdliczVAT,ev_Id

SELECT
EwVATSp.ev_Id
,1 AS kpr_Id
,EwVATSp.ev_KorektaVATTyp
,EwVATSp.ev_TypObiektu
,EwVATSp.ev_TransakcjaVAT
,EwVATSp.ev_MiesiacOdliczVAT
,EwVATSp.ev_DataWpisu
,EwVATSp.ev_NrDokumentu
,EwVATSp.ev_NazwaKh
,EwVATSp.ev_Netto
,EwVATSp.ev_KwotaVAT
,EwVATSp.ev_Brutto
,EwVATSp.ev_DataZakDostawy
,EwVATSp.ev_TerminPlatnosci
,EwVATSp.ev_KorektaVATDataPlatnosci
,EwVATSp.ev_KorektaVATPlatnoscCzesciowa
,EwVATSp.ev_KorektaVATTerminKorekty
,EwVATSp.tmp_Skorygowany
,EwVATSp.tmp_PonownieZaliczony
,Flagi.flg_Numer
,FlagiWartosci.flw_CzasOstatniejZmiany
,FlagaUzytk.uz_Identyfikator
,FlagiWartosci.flw_Komentarz
,FlagiWartosci.flw_IdFlagi
,Flagi.flg_Text
,Flagi.flg_Id
,Dekret.x_Kolumna AS dkr_NrPelny
FROM vwVATSpDoKorekty AS EwVATSp
LEFT JOIN vwEwidVAT4Grid AS EwVATSp2 ON EwVATSp.ev_IdDokVAT=EwVATSp2.ev_ID_2
LEFT JOIN x_Tabela AS Dekret ON EwVATSp.ev_IdObiektu=Dekret.x_Kolumna AND ev_TypObiektu IN (1)
LEFT JOIN sl_Kategoria AS Kategoria ON EwVATSp.ev_IdKategorii=Kategoria.kat_Id
LEFT JOIN fl_Wartosc AS FlagiWartosci ON EwVATSp.ev_ID=FlagiWartosci.flw_IdObiektu AND flw_IdGrupyFlag = 28
LEFT JOIN pd_Uzytkownik AS FlagaUzytk ON FlagiWartosci.flw_IdUzytkownika=FlagaUzytk.uz_Id
LEFT JOIN fl__Flagi AS Flagi ON FlagiWartosci.flw_IdFlagi=Flagi.flg_Id
 WHERE 1 = 1
ORDER BY ev_MiesiacOdliczVAT,ev_Id

SELECT count(ev_Id) as Ilosc FROM vat__EwidVAT WHERE ev_TypObiektu = 1 AND ev_IdObiektu = 1

SELECT kpr_Id, kpr_NrDokumentu FROM kpr__Ksiega WHERE kpr_KorektaKUPIdDokKorygowany = 1 AND kpr_KorektaKUPTyp = 1

SELECT KS1.kpr_Id AS kpr_Id, KS1.kpr_NrDokumentu AS kpr_NrDokumentu FROM kpr__Ksiega AS KS1 INNER JOIN kpr__Ksiega AS KS2 ON KS1.kpr_KorektaKUPIdDokKorygowany = KS2.kpr_Id WHERE KS2.kpr_KorektaKUPIdDokKorygowany = 1 AND KS2.kpr_KorektaKUPTyp = 1 AND KS1.kpr_KorektaKUPTyp = 2

SELECT kpr_Id, kpr_NrDokumentu FROM kpr__Ksiega WHERE kpr_KorektaKUPIdDokKorygowany = 1 AND kpr_KorektaKUPTyp = 2

SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_Id != 1 AND kpr_KorektaKUPIdDokKorygowany = 1 AND kpr_KorektaKUPTyp = 1

SELECT COUNT(*) FROM rem_Pozycja WHERE rp_IdKorektyKUP = 1

SELECT kpr_NrDokumentu FROM kpr__Ksiega WHERE kpr_Id = 1

select pods.kpr_Id,pods.kpr_NrDokumentu,pods.kpr_DataZdarzenia,pods.kpr_Rodzaj,pods.kpr_IdKh,pods.kpr_NazwaKh,pods.kpr_NazwaPelnaKh,pods.kpr_UlicaKh,pods.kpr_MiastoKh,pods.kpr_KodPocztowyKh,pods.kpr_NIPKh,pods.kpr_IdKategorii,pods.kpr_Opis,pods.kpr_KolPrzychSpTowUsl,pods.kpr_KolPrzychPozostale,pods.kpr_KolPrzychRazem,pods.kpr_KolZakTowarow,pods.kpr_KolZakKosztyUbocz,pods.kpr_KolWydReprRekl,pods.kpr_KolWydWynagr,pods.kpr_KolWydPozostale,pods.kpr_KolWydRazem,pods.kpr_KolInne,pods.kpr_KolUwagi,pods.kpr_Zakupy,pods.kpr_ZakupyWydatki,pods.kpr_Dochod,pods.kpr_Uniewazniony,pods.kpr_TypObiektu,pods.kpr_IdObiektu,pods.kpr_Importowany,pods.kpr_KorektaSN,pods.kpr_IdDokImport,pods.kpr_TypDokImport,pods.kpr_IdOkresu,pods.kpr_DataZdarzeniaGospodarczego,pods.kpr_KorektaKUPTyp,pods.kpr_KorektaKUPTerminPlatnosci,pods.kpr_KorektaKUPDataPlatnosci,pods.kpr_KorektaKUPTerminKorekty,pods.kpr_KorektaKUPIdDokKorygowany,pods.kpr_KorektaKUPPlatnoscCzesciowa,pods.kpr_KorektaKUPNrDokKorygowany,pods.kpr_WlaczKorygowanieKUP,pods.kpr_KorektaKUPDowodZaplaty, zrodlo.kpr_NrDokumentu as NazwaZrodla, pierwszy.kpr_NrDokumentu as NazwaPierwszego,  zrodlo.kpr_DataZdarzenia as DataZrodla, pierwszy.kpr_DataZdarzenia as DataPierwszego from kpr__Ksiega pods  left join kpr__Ksiega zrodlo on pods.kpr_KorektaKUPIdDokKorygowany = zrodlo.kpr_Id  left join kpr__Ksiega pierwszy on zrodlo.kpr_KorektaKUPIdDokKorygowany = pierwszy.kpr_Id  where pods.kpr_Id = 1

SELECT COUNT(*) FROM kpr__Ksiega WHERE (kpr_DataZdarzenia<1 AND YEAR(kpr_DataZdarzenia)=1 AND MONTH(kpr_DataZdarzenia)=1) OR (kpr_DataZdarzenia=1 AND kpr_Id<1 )

SELECT COUNT(*) FROM kpr__Ksiega WHERE (kpr_DataZdarzenia<1 AND YEAR(kpr_DataZdarzenia)=1) OR (kpr_DataZdarzenia=1 AND kpr_Id<1 )

select kpr_KorektaKUPTyp, kpr_WlaczKorygowanieKUP from kpr__Ksiega where kpr_Id = 1

SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_Id IN (1) ORDER BY kpr_KorektaKUPTyp DESC

select MONTH(kpr_DataZdarzenia) as Miesiac,  SUM( kpr_KolPrzychSpTowUsl )  as kpr_KolPrzychSpTowUsl,  SUM( kpr_KolPrzychPozostale ) as kpr_KolPrzychPozostale,  SUM( kpr_KolPrzychRazem )     as kpr_KolPrzychRazem,  SUM( kpr_KolZakTowarow)       as kpr_KolZakTowarow,  SUM( kpr_KolZakKosztyUbocz)   as kpr_KolZakKosztyUbocz,  SUM( kpr_KolWydReprRekl)      as kpr_KolWydReprRekl,  SUM( kpr_KolWydWynagr)        as kpr_KolWydWynagr,  SUM( kpr_KolWydPozostale)     as kpr_KolWydPozostale,  SUM( kpr_KolWydRazem)         as kpr_KolWydRazem,  SUM( kpr_KolInne)             as kpr_KolInne,  SUM( kpr_KolBadaniaRozwoj)    as kpr_KolBadaniaRozwoj  from kpr__Ksiega  where kpr_DataZdarzenia>=1 AND kpr_DataZdarzenia<=1 AND kpr_Uniewazniony = 0 AND kpr_TypObiektu<>8  group by MONTH(kpr_DataZdarzenia) ORDER BY MONTH(kpr_DataZdarzenia)

UPDATE kpr_Parametr SET kprp_WersjaVEvOInfo = ( kprp_WersjaVEvOInfo | 1 )WHERE kprp_Id=1

SELECT DISTINCT kpr_Id FROM kpr__Ksiega

SELECT DISTINCT kpr_Id FROM kpr__Ksiega INNER JOIN xkh_Ewid x2 ON kpr_IdKh = x2.khx_IdSource

SELECT DISTINCT kpr_Id FROM kpr__Ksiega INNER JOIN kh_CechaKh ON kpr_IdKh = ck_IdKhnt INNER JOIN sl_CechaKh ON ck_IdCecha = ckh_Id

SELECT DISTINCT kpr_Id FROM kpr__Ksiega INNER JOIN sl_Kategoria ON kpr_IdKategorii=kat_Id

SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_Id IN (1) AND kpr_KorektaKUPTyp <> 0 ORDER BY kpr_KorektaKUPTyp DESC

SELECT TOP 1 NrDokZakupu, CASE WHEN Wyciag IS NOT NULL THEN Wyciag ELSE NrDokSplaty END AS DokumentSplaty

select roz.nzf_WartoscWaluta AS Wartosc, roz.nzf_DataOstatniejSplaty as Data from kpr__Ksiega kpr INNER JOIN vat__EwidVAT vat on (kpr.kpr_IdObiektu = vat.ev_Id and kpr.kpr_TypObiektu >= 3 and kpr.kpr_TypObiektu <= 6 ) INNER JOIN dok__Dokument dok ON ( ev_IdDokImport = dok_Id AND ev_TypDokImport = dok_Typ ) INNER JOIN nz__Finanse roz ON ( nzf_IdDokumentAuto = dok_Id AND nzf_Zrodlo = 3 ) where kpr.kpr_IdDokImport is null and kpr.kpr_TypDokImport is null and roz.nzf_DataOstatniejSplaty IS NOT NULL AND kpr.kpr_Id = 1 union select roz.nzf_WartoscWaluta AS Wartosc, roz.nzf_DataOstatniejSplaty as Data from kpr__Ksiega vevo INNER JOIN dok__Dokument dok ON ( kpr_IdDokImport = dok_Id AND kpr_TypDokImport = dok_Typ ) INNER JOIN nz__Finanse roz ON ( nzf_IdDokumentAuto = dok_Id AND nzf_Zrodlo = 3 ) where roz.nzf_DataOstatniejSplaty IS NOT NULL AND VEVO.kpr_Id = 1

SELECT ev_IdDokVAT FROM vat__EwidVAT WHERE ev_Id = 1

SELECT ev_DokVatMarza FROM vat__EwidVAT WHERE ev_Id = 1

SELECT MIN(prz_Id), MAX(prz_Id) FROM prz__Przychod WHERE (prz_DataZapisu>=@dtOd AND prz_DataZapisu<=@dtDo) OR (prz_DataZdarzenia>=@dtOd AND prz_DataZdarzenia<=@dtDo)

SELECT CASE WHEN MIN(prz_DataZapisu)<=MIN(prz_DataZdarzenia) THEN MIN(prz_DataZapisu) ELSE MIN(prz_DataZdarzenia) END
, CASE WHEN MAX(prz_DataZapisu)>=MAX(prz_DataZdarzenia) THEN MAX(prz_DataZapisu) ELSE MAX(prz_DataZdarzenia) END FROM prz__Przychod

SELECT COUNT(*) FROM prz__Przychod WHERE (prz_DataZapisu<1 AND YEAR(prz_DataZapisu)=1 AND MONTH(prz_DataZapisu)=1) OR (prz_DataZapisu=1 AND prz_Id<1 )

SELECT COUNT(*) FROM prz__Przychod WHERE (prz_DataZapisu<1 AND YEAR(prz_DataZapisu)=1) OR (prz_DataZapisu=1 AND prz_Id<1 )

SELECT pw_Id, pw_Udzial FROM pd_Wspolnik WHERE pw_Aktywny=1 ORDER BY pw_Udzial DESC

SELECT ?=dwew_NrDokumentu FROM dw__Dokument WHERE dwew_Id = ?

SELECT prz_Id, prz_DataZdarzenia FROM prz__Przychod WHERE prz_DataZdarzenia>=1 AND prz_DataZdarzenia<=1  ORDER BY prz_DataZdarzenia, prz_Id

SELECT MIN(prz_Id), MAX(prz_Id) FROM prz__Przychod WHERE prz_DataZdarzenia>=1 AND prz_DataZdarzenia<=1

SELECT COUNT(*) FROM prz__Przychod  WHERE YEAR(prz_DataZdarzenia)=1 AND prz_DataZdarzenia < 1

SELECT ? = uz_Imie + ' ' + uz_Nazwisko FROM pd_Uzytkownik WHERE uz_Identyfikator = 'x'

UPDATE dkr_RoznicaKursowa SET dkrk_IdPozycji = NULL WHERE dkrk_IdPozycji IN (SELECT dko_Id FROM dkr_Pozycja WHERE dko_IdDokumentu = 1)

UPDATE dkr_RoznicaKursowa SET dkrk_IdPozycji = NULL WHERE dkrk_IdPozycji = 1

UPDATE poj_KosztyEksploatacji SET pojke_Status=1 WHERE pojke_Id=1

SELECT ? = dkr_Rejestr FROM dkr__Dokument WHERE
dkr_Id = (SELECT MAX(dkr_Id) FROM dkr__Dokument)

SELECT TOP 1 ? = rks_Symbol FROM sl_RejestrKsiegowy ORDER BY rks_Symbol

SELECT b.ev_Id AS Id, b.ev_DokVatMarza AS Marza FROM vat__EwidVAT a LEFT JOIN vat__EwidVAT b ON a.ev_IdDokVAT = b.ev_Id WHERE a.ev_IdObiektu = 1

SELECT ? = rdk_Nazwa FROM sl_RodzajDowoduKsiegowego WHERE rdk_Id = 1

SELECT ?=ksp_KorektaZaokraglen FROM pk_Parametry WHERE ksp_IdRoku=1

SELECT ? = kh_Symbol FROM kh__Kontrahent WHERE kh_Id = 1

SELECT ? = vat_Stawka FROM sl_StawkaVAT WHERE vat_Id = 1

SELECT ? = CASE WHEN EXISTS (SELECT * FROM dkr__Dokument WHERE dkr_Status = 1 AND dkr_IdRoku = 1 AND dkr_DataDekretacji < 1) THEN 1 ELSE NULL END

SELECT ? = CASE WHEN EXISTS (SELECT * FROM dkr__Dokument WHERE dkr_Status = 1 AND dkr_IdRoku = 1 AND dkr_DataDekretacji > 1) THEN 1 ELSE NULL END

SELECT ?=ksp_RozliczanieKosztow FROM pk_Parametry WHERE ksp_IdRoku=1

SELECT ?=ksp_RozliczeniaMOkrKosztow FROM pk_Parametry WHERE ksp_IdRoku=1

UPDATE vat__EwidVAT SET ev_IdDokVAT = 1 WHERE ev_Id = 1

SELECT ?=dkrp_PowielanieRaportRozr FROM dkr_Parametr WHERE dkrp_ParamEwidId=?

SELECT * FROM dkr__Dokument WHERE dkr_TypDokImport = 1 AND dkr_IdDokImport = 1 AND dkr_ImportPochodzenie = 1

UPDATE dkr__Dokument SET dkr_IdDokImport = NULL, dkr_TypDokImport = NULL, dkr_ImportPochodzenie = 1 FROM dkr__Dokument WHERE dkr_TypDokImport = 1 AND dkr_IdDokImport = 1

select vat_id, vat_symbol, vat_Pozycja from sl_stawkavat where vat_czywidoczna=1 and (vat_Stawka>0 OR vat_Symbol='npo') union select -1, '',-1 ORDER by vat_pozycja

SELECT wl_id, wl_symbol FROM sl_waluta

SELECT -1 AS kpd_Id, '(brak)' AS kpd_Nazwa UNION SELECT kpd_Id, kpd_Nazwa FROM sl_KategoriaPozycjiDekretu

SELECT DISTINCT dkr_Id FROM dkr__Dokument

SELECT DISTINCT dkr_Id FROM dkr__Dokument INNER JOIN dkr_Pozycja ON dkr_Id = dko_IdDokumentu

SELECT DISTINCT dkr_Id FROM dkr__Dokument INNER JOIN dkr_Pozycja ON dkr_Id = dko_IdDokumentu INNER JOIN pk_PlanKont ON dko_Konto = ko_Nr AND dko_IdRoku = ko_IdRokuObrotowego INNER JOIN xpk_Ewid ON ko_Id = pkx_IdSource

SELECT DISTINCT dkr_Id FROM dkr__Dokument INNER JOIN dkr_SladRewizyjny ON dkr_NrPelny = srw_NrDokumentu

SELECT DISTINCT dkr_Id FROM dkr__Dokument INNER JOIN sl_Kategoria ON dkr_IdKategorii = kat_Id

SELECT DISTINCT dkr_Id FROM dkr__Dokument INNER JOIN dkr_Pozycja ON dkr_Id = dko_IdDokumentu INNER JOIN pk_PlanKont ON dko_Konto = ko_Nr AND dko_IdRoku = ko_IdRokuObrotowego INNER JOIN pk_Kartoteka ON ko_IdKartoteki = kw_Id AND kw_IdZrodla IN (1,2) INNER JOIN xkh_Ewid x2 ON ko_IdElementuKartoteki = x2.khx_IdSource

SELECT DISTINCT dkr_Id FROM dkr__Dokument INNER JOIN dkr_Pozycja ON dkr_Id = dko_IdDokumentu INNER JOIN pk_PlanKont ON dko_Konto = ko_Nr AND dko_IdRoku = ko_IdRokuObrotowego INNER JOIN pk_Kartoteka ON ko_IdKartoteki = kw_Id INNER JOIN kh_CechaKh ON ko_IdElementuKartoteki = ck_IdKhnt INNER JOIN sl_CechaKh ON ck_IdCecha = ckh_Id

SELECT dkr_Id FROM dkr__Dokument WHERE dkr_Id IN (1) ORDER BY dkr_DataDekretacji, dkr_Rejestr, dkr_Numer

SELECT ? = rks_Symbol FROM sl_RejestrKsiegowy WHERE rks_Id=1

SELECT dkpp_Konto, dkpp_Strona, dkpp_Opis, dkpp_TypWiersza, dkpk_KontrolaBilansowania     FROM dkr_PieczecKsiegowaPozycja	  LEFT JOIN dkr_PieczecKsiegowa ON dkr_PieczecKsiegowaPozycja.dkpp_IdPieczeci = dkr_PieczecKsiegowa.dkpk_Id	  WHERE dkpp_IdPieczeci=1 ORDER BY dkpp_Pos

SELECT ?=wbn_Nazwa FROM sl_WalutaBank WHERE wbn_Id=1

SELECT rks_Id, rks_Symbol, rks_Nazwa, rks_KopiujTresc FROM sl_RejestrKsiegowy ORDER BY rks_Symbol

SELECT pk.ko_id, pk.ko_nr FROM pk_plankont pk WHERE ko_id = 1

select ko_Nr,adr_NazwaPelna,adr_Nazwa,adr_Id,adr_Kod,adr_Miejscowosc,adr_Adres,adr_NIP,adr_Telefon,adr_IdObiektu,adr_TypAdresu,kh_Symbol,CASE WHEN kh_NrAnalitykaD = '' OR kh_NrAnalitykaD IS NULL THEN kh_NrAnalitykaO ELSE kh_NrAnalitykaD END AS kh_Analityka  from pk_PlanKont inner join pk_Kartoteka on ko_IdKartoteki = kw_Id  inner join kh__Kontrahent on kh_Id = ko_IdElementuKartoteki inner join  adr__Ewid on kh_Id = adr_IdObiektu  where kw_IdZrodla = 2 AND adr_TypAdresu = 1 AND ko_Rozrachunkowe = 1 AND  ko_IdRokuObrotowego = 1 ORDER BY ko_Nr

select ko_Nr,adr_NazwaPelna,adr_Nazwa,adr_Id,adr_Kod,adr_Miejscowosc,adr_Adres,adr_NIP,adr_Telefon,adr_IdObiektu,adr_TypAdresu,kh_Symbol,CASE WHEN kh_NrAnalitykaD = '' OR kh_NrAnalitykaD IS NULL THEN kh_NrAnalitykaO ELSE kh_NrAnalitykaD END AS kh_Analityka  from pk_PlanKont inner join pk_Kartoteka on ko_IdKartoteki = kw_Id  inner join kh__Kontrahent on kh_Id = ko_IdElementuKartoteki inner join  adr__Ewid on kh_Id = adr_IdObiektu  where kw_IdZrodla in (1,2) AND adr_TypAdresu = 1 AND ko_Rozrachunkowe = 1 AND  ko_IdRokuObrotowego = 1 UNION ALL  select ko_Nr,adr_NazwaPelna,adr_Nazwa,adr_Id,adr_Kod,adr_Miejscowosc,adr_Adres,adr_NIP,adr_Telefon,adr_IdObiektu,adr_TypAdresu,is_Symbol,is_NrAnalityka  from pk_PlanKont inner join pk_Kartoteka on ko_IdKartoteki = kw_Id  inner join is__Instytucja on is_Id = ko_IdElementuKartoteki inner join  adr__Ewid on is_Id = adr_IdObiektu  where kw_IdZrodla in (5,6,9) AND adr_TypAdresu = 5 AND ko_Rozrachunkowe = 1 AND  ko_IdRokuObrotowego = 1 ORDER BY ko_Nr

SELECT nzf_Id,nzf_NumerPelny,nzf_TerminPlatnosci,adr_Id,CASE WHEN nzf_typ IN (39,40) THEN 1 WHEN nzf_Data > 1 AND nzf_Typ NOT IN (39,40) THEN 0 ELSE 1 END AS Wartosc,nzf_Data,nzf_Typ FROM nz__Finanse INNER JOIN nz_RozDekret ON nzf_Id = nzd_IdRozrachunku INNER JOIN dkr_Pozycja ON nzd_IdDekretu = dko_Id INNER JOIN pk_PlanKont ON dko_Konto = ko_Nr AND ko_IdRokuObrotowego = nzd_IdRoku INNER JOIN pk_Kartoteka ON ko_IdKartoteki = kw_Id INNER JOIN adr__Ewid ON nzf_IdAdresu = adr_Id

SELECT ? = ko_Nazwa FROM pk_PlanKont WHERE ko_Nr = ? and ko_IdRokuObrotowego = ?

select ? = ( ? - ISNULL(SUM(nzs_WartoscWalutaDlugu),0) )  from nz_FinanseSplata  nzs   inner join nz__Finanse nzsplat on ( nzs.nzs_IdSplaty = nzsplat.nzf_Id OR nzs.nzs_IdDlugu = nzsplat.nzf_Id)   where nzf_Powiazanie = 1  and ( nzs.nzs_IdDlugu = ? OR nzs.nzs_IdSplaty = ? ) and nzf_Data <= ? and nzf_Id <> ?

select ? = ( ? - ISNULL(SUM(nzs_WartoscWaluta),0) )  from nz_FinanseSplata nzs inner join nz__Finanse nzsplat on ( nzs.nzs_IdSplaty = nzsplat.nzf_Id OR nzs.nzs_IdDlugu = nzsplat.nzf_Id) where nzf_Powiazanie = 1 and ( nzs.nzs_IdDlugu = ? OR nzs.nzs_IdSplaty = ? ) and nzf_Data <= ? and nzf_Id <> ?

SELECT COUNT(*) FROM zpk__Ksiega WHERE YEAR(zpk_DataZdarzenia) = 1 AND MONTH(zpk_DataZdarzenia) = 1 AND DAY(zpk_DataZdarzenia) < 1 AND zpk_BilansOtwarcia = 0

SELECT rks_Symbol FROM sl_RejestrKsiegowy WHERE rks_Id = 1

SELECT * FROM nz_RozniceLog WHERE 1=0

SELECT nzf_Id, nzf_NumerPelny, nzf_Data, dko_Konto, dkr_NrPelny, nzf_TerminPlatnosci, adr_Nazwa,  			adr_Symbol, adr_Adres, adr_Miejscowosc, adr_NIP,adr_Telefon, 			nzf_WartoscPierwotna, nzf_WartoscPierwotnaWaluta, 			dbo.fnWartoscRozrachunkowNaDzien(nzf_Id, 1, case WHEN nzf_Typ IN (39, 40) THEN nzf_WartoscPierwotnaWaluta ELSE nzf_WartoscWaluta END) as WartoscNaDzien, 			nzf_IdWaluty, nzf_Kurs, nzf_Status, nzf_Typ, nzf_IdAdresu,adr_Kod, nzf_LiczbaJednostek  			from nz__Finanse join adr__Ewid on nzf_IdAdresu = adr_Id 			INNER JOIN nz_RozDekret ON nzd_IdRozrachunku = nzf_Id 			INNER JOIN dkr_Pozycja ON nzd_IdDekretu = dko_Id 			LEFT JOIN dkr__Dokument ON dko_IdDokumentu = dkr_Id 			WHERE nzd_IdRoku = 1 AND nzf_IdWaluty <> 'PLN' AND dbo.fnWartoscRozrachunkowNaDzien(nzf_Id, 1, nzf_WartoscPierwotnaWaluta) > 0 			ORDER BY dko_Konto, nzf_Data, nzf_Id

SELECT robr_Id FROM pd_RokObrotowy WHERE robr_Datado = 1

SELECT dkr_Rejestr FROM dkr__Dokument WHERE dkr_Podtyp = 1 AND dkr_IdRoku = 1

SELECT ?=dkr_KontrolaBilansowania FROM dkr__Dokument WHERE dkr_Podtyp = 1 AND dkr_IdRoku = 1

SELECT * FROM dkr_Pozycja INNER JOIN dkr__Dokument ON dko_IdDokumentu = dkr_Id WHERE dkr_Podtyp = 1 AND dkr_IdRoku = 1

SELECT nzs_Id, DataRoznicy = CASE WHEN Splata.nzf_Data > Dlug.nzf_Data THEN Splata.nzf_Data ELSE Dlug.nzf_Data END, 			nzs_IdWaluty, nzs_WartoscWaluta, 			WartoscRoznic = 			CASE 				WHEN 	(Splata.nzf_Typ IN (17, 19, 41) AND Dlug.nzf_Typ = 39) OR 					(Splata.nzf_Typ = 40 AND Dlug.nzf_Typ IN (18, 20, 42)) OR 					(Splata.nzf_Typ = 40 AND Dlug.nzf_Typ = 39) OR 					(Splata.nzf_Typ IN (17, 19, 41) AND Dlug.nzf_Typ IN (18, 20, 42)) 				THEN dbo.fnFin_WartoscRoznicyZrealizowanej(Splata.nzf_Kurs, Splata.nzf_LiczbaJednostek, Dlug.nzf_Kurs, Dlug.nzf_LiczbaJednostek, nzs_WartoscWaluta) 				WHEN 	(Splata.nzf_Typ IN (18, 20, 42) AND Dlug.nzf_Typ = 40) OR 					(Splata.nzf_Typ = 39  AND Dlug.nzf_Typ IN (17, 19, 41)) OR 					(Splata.nzf_Typ = 39 AND Dlug.nzf_Typ = 40) OR 					(Splata.nzf_Typ IN (18, 20, 42) AND Dlug.nzf_Typ IN (17, 19, 41)) 				THEN dbo.fnFin_WartoscRoznicyZrealizowanej(Dlug.nzf_Kurs, Dlug.nzf_LiczbaJednostek, Splata.nzf_Kurs, Splata.nzf_LiczbaJednostek, nzs_WartoscWaluta) 				ELSE 0 			END,  			Splata.nzf_Data as DataSplata, Dlug.nzf_Data as DataDlug, Splata.nzf_Typ as TypSplata, Dlug.nzf_Typ as TypDlug, 			Splata.nzf_IdObiektu AS IdObiektu, Splata.nzf_TypObiektu AS TypObiektu, 			0 as Kompensata, GetDate() as DataKompensaty, '' as NumerKompensaty, '' as DowodKompensaty, 			nzs_IdSplaty, nzs_IdDlugu, nzs_IdKompensaty, WartoscPoKursiePierwotnym = 			CASE 				WHEN	(Splata.nzf_Typ IN (17, 19, 41) AND Dlug.nzf_Typ = 39) OR 					(Splata.nzf_Typ = 40 AND Dlug.nzf_Typ IN (18, 20, 42)) OR 					(Splata.nzf_Typ = 40 AND Dlug.nzf_Typ = 39) OR 					(Splata.nzf_Typ IN (17, 19, 41) AND Dlug.nzf_Typ IN (18, 20, 42)) 				THEN dbo.fnFin_WartoscWPLN(Splata.nzf_Kurs, Splata.nzf_LiczbaJednostek, nzs_WartoscWaluta) 				WHEN	(Splata.nzf_Typ IN (18, 20, 42) AND Dlug.nzf_Typ = 40) OR 					(Splata.nzf_Typ = 39 AND Dlug.nzf_Typ IN (17, 19, 41)) OR 					(Splata.nzf_Typ = 39 AND Dlug.nzf_Typ = 40) OR 					(Splata.nzf_Typ IN (18, 20, 42) AND Dlug.nzf_Typ IN (17, 19, 41)) 				THEN dbo.fnFin_WartoscWPLN(Dlug.nzf_Kurs, Dlug.nzf_LiczbaJednostek, nzs_WartoscWaluta) 				ELSE 0 			END, WartoscPoKursieObecnym = 			CASE 				WHEN 	(Splata.nzf_Typ IN (17, 19, 41) AND Dlug.nzf_Typ = 39) OR 					(Splata.nzf_Typ = 40 AND Dlug.nzf_Typ IN (18, 20, 42)) OR 					(Splata.nzf_Typ = 40 AND Dlug.nzf_Typ = 39) OR 					(Splata.nzf_Typ IN (17, 19, 41) AND Dlug.nzf_Typ IN (18, 20, 42)) 				THEN dbo.fnFin_WartoscWPLN(Dlug.nzf_Kurs, Dlug.nzf_LiczbaJednostek, nzs_WartoscWaluta) 				WHEN 	(Splata.nzf_Typ IN (18, 20, 42) AND Dlug.nzf_Typ = 40) OR 					(Splata.nzf_Typ = 39 AND Dlug.nzf_Typ IN (17, 19, 41)) OR 					(Splata.nzf_Typ = 39 AND Dlug.nzf_Typ = 40) OR 					(Splata.nzf_Typ IN (18, 20, 42) AND Dlug.nzf_Typ IN (17, 19, 41)) 				THEN dbo.fnFin_WartoscWPLN(Splata.nzf_Kurs, Splata.nzf_LiczbaJednostek, nzs_WartoscWaluta) 				ELSE 0 			END FROM nz_FinanseSplata INNER JOIN nz__Finanse Splata ON nzs_IdSplaty = Splata.nzf_Id INNER JOIN nz_RozDekret SplataPoz ON SplataPoz.nzd_IdRozrachunku = Splata.nzf_Id AND SplataPoz.nzd_IdRoku = 1 INNER JOIN nz__Finanse Dlug ON nzs_IdDlugu = Dlug.nzf_Id INNER JOIN nz_RozDekret DlugPoz ON DlugPoz.nzd_IdRozrachunku = Dlug.nzf_Id AND DlugPoz.nzd_IdRoku = 1 AND Splata.nzf_Powiazanie = 1 AND Dlug.nzf_Powiazanie = 1 AND Dlug.nzf_Typ IN (39,40) AND nzs_Id NOT IN (SELECT roznice.nzf_IdRozliczenia FROM nz__Finanse roznice WHERE roznice.nzf_IdRozliczenia IS NOT NULL AND roznice.nzf_Typ IN (45, 46)) AND nzs_Data BETWEEN 1 AND 1 = 1 AND Splata.nzf_Kurs <> Dlug.nzf_Kurs AND Splata.nzf_IdWaluty <> 'x' AND Dlug.nzf_IdWaluty <> 'x'

SELECT nzf_Id, nzf_Typ, nzf_Data, nzf_NumerPelny, nzf_Kurs, nzf_IdRozrachunku FROM nz__Finanse WHERE nzf_Id = 1

SELECT dko_Konto, dkr_NrPelny, dkr_Id FROM nz_RozDekret  INNER JOIN dkr_Pozycja ON nzd_IdDekretu = dko_Id LEFT JOIN dkr__Dokument ON dko_IdDokumentu = dkr_Id WHERE nzd_IdRozrachunku = 1 AND nzd_IdRoku = 1

SELECT nzk_DataWystawienia, nzk_NrPelny FROM nz_Kompensata WHERE nzk_Id = 1

SELECT dko_Konto, dkr_NrPelny, dkr_Id FROM nz_RozDekret  INNER JOIN dkr_Pozycja ON nzd_IdDekretu = dko_Id INNER JOIN dkr__Dokument ON dko_IdDokumentu = dkr_Id WHERE nzd_IdRozrachunku = 1

SELECT kh_Symbol FROM kh__Kontrahent WHERE kh_Id = 1

SELECT adr_Nazwa FROM adr__Ewid WHERE adr_TypAdresu = 1 AND adr_IdObiektu = 1

SELECT dkr_DataDekretacji, dkr_Rejestr, dkr_NrPelny FROM dkr__Dokument WHERE dkr_Id = 1

SELECT wbn_ID FROM sl_WalutaBank WHERE wbn_Podstawowy = 1

SELECT ksp_NiezrDodatnichRoznicKursFin, ksp_NiezrUjemnychRoznicKursFin, ksp_ZrealDodatnichRoznicKursFin, ksp_ZrealUjemnychRoznicKursFin FROM pk_Parametry WHERE ksp_IdRoku = 1

SELECT ksp_NiezrealizowanychDRoznicKurs, ksp_NiezrealizowanychURoznicKurs, ksp_DodatnichRoznicKurs, ksp_UjemnychRoznicKurs, ksp_KosztyDRoznicKurs, ksp_KosztyURoznicKurs  FROM pk_Parametry WHERE ksp_IdRoku = 1

SELECT wl_Symbol, wl_LiczbaJednostek FROM  sl_Waluta 									WHERE wl_Symbol IN 									(SELECT DISTINCT nzf_IdWaluty 										FROM nz__Finanse 										INNER JOIN nz_RozDekret ON nzd_IdRozrachunku = nzf_Id 										WHERE nzd_IdRoku = 1  AND nzf_IdWaluty <> 'PLN' 										AND dbo.fnWartoscRozrachunkowNaDzien(nzf_Id, 1, nzf_WartoscPierwotnaWaluta) > 0)

SELECT dkr_NrPelny FROM dkr__Dokument WHERE dkr_Podtyp = 1 AND dkr_IdRoku = 1

SELECT TOP 1 * FROM nz_RozniceLog ORDER BY rkl_Id DESC

SELECT wl_Symbol, wl_LiczbaJednostek FROM  sl_Waluta

UPDATE dkr_RoznicaKursowa SET dkrk_IdPozycji = 1 WHERE dkrk_Id = 1

SELECT dkrk_Typ, dkrk_IdPozycji, dkrk_Konto FROM dkr_RoznicaKursowa WHERE dkrk_Id = 1

SELECT ?=dkrk_Id FROM dkr_RoznicaKursowa WHERE dkrk_IdRoznicy = 1

DELETE FROM dkr_RoznicaKursowaPozycja WHERE dkrkp_IdRoznicy = 1

DELETE FROM dkr_RoznicaKursowa WHERE dkrk_Id = 1

IF object_id('tempdb..##tmp_RKDoDekr') IS NOT NULL DROP TABLE ##tmp_RKDoDekr CREATE TABLE ##tmp_RKDoDekr ( Id INT NOT NULL, IdPozycji INT )

INSERT INTO ##tmp_RKDoDekr (Id) VALUES (1)

IF( EXISTS( SELECT * FROM dkr_BilansOtwarciaDostawy WHERE bor_IdPozycji = 1 ) ) SELECT 1 ELSE SELECT 0

IF EXISTS( SELECT dkrk_Id FROM dkr_RoznicaKursowa WHERE dkrk_IdPozycji = 1 ) SELECT 1 ELSE SELECT 0

IF object_id('tempdb..##tmp_RKDoDekr') IS NOT NULL SELECT 1 ELSE SELECT 0

IF EXISTS( SELECT Id FROM ##tmp_RKDoDekr WHERE IdPozycji = 1 ) SELECT 1 ELSE SELECT 0

IF EXISTS (SELECT * FROM dkr_RoznicaKursowa INNER JOIN dkr_RoznicaKursowaPozycja ON dkrkp_IdRoznicy = dkrk_Id WHERE dkrk_Typ = 1 AND dkrkp_IdPozycjiBO = 1) SELECT 1 ELSE SELECT 0

SELECT * FROM dkr_RoznicaKursowa WHERE dkrk_Typ = 1 AND dkrk_IdPozycjiWyplaty = 1

IF EXISTS (SELECT * FROM dkr_RoznicaKursowa INNER JOIN dkr_RoznicaKursowaPozycja ON dkrkp_IdRoznicy = dkrk_Id WHERE dkrk_Typ = 1 AND dkrkp_IdPozycji = 1) SELECT 1 ELSE SELECT 0

IF EXISTS ( SELECT * FROM dkr_RoznicaKursowa WHERE dkrk_IdPozycji = 1 )SELECT 1 ELSE SELECT 0

SELECT TOP 1 * FROM ##tmp_RKDoDekr INNER JOIN dkr_RoznicaKursowa ON dkrk_Id = Id WHERE dkrk_IdPozycji IS NULL

SELECT dkr_Id, dkr_DataDekretacji, dkr_Rejestr, dkr_DokumentZrodlowy FROM ##tmp_RKDoDekr INNER JOIN dkr_RoznicaKursowa ON dkrk_Id = Id INNER JOIN dkr_Pozycja ON dko_Id = dkrk_IdPozycjiWyplaty INNER JOIN dkr__Dokument ON dkr_Id = dko_IdDokumentu WHERE dkrk_IdPozycji IS NULL GROUP BY dkr_Id, dkr_DataDekretacji, dkr_Rejestr, dkr_DokumentZrodlowy

SELECT dkrk_Konto, SUM( dkrk_Kwota ) AS Kwota, dkrk_IdRoznicy FROM ##tmp_RKDoDekr INNER JOIN dkr_RoznicaKursowa ON dkrk_Id = Id LEFT JOIN dkr_Pozycja ON dko_Id = dkrk_IdPozycjiWyplaty WHERE dkrk_IdPozycji IS NULL AND dkrk_Typ = 1 AND 1 = 1 GROUP BY dkrk_Konto, dkrk_IdRoznicy

SELECT ?=przeciwstawne FROM dkr_RoznicaKursowa INNER JOIN dkr_Pozycja ON dkrk_IdPozycji = dko_Id INNER JOIN vwKontaPrzeciwstawne ON IdZapisu = dko_Id WHERE dkrk_Id = 1

SELECT dkrk_Id AS Id, dkrk_Kwota AS Kwota, dkrk_Opis AS Opis FROM ##tmp_RKDoDekr INNER JOIN dkr_RoznicaKursowa ON dkrk_Id = Id INNER JOIN dkr_Pozycja ON dko_Id = dkrk_IdPozycjiWyplaty WHERE 1 = 1

UPDATE ##tmp_RKDoDekr SET IdPozycji = 1 FROM ##tmp_RKDoDekr INNER JOIN dkr_RoznicaKursowa ON dkrk_Id = Id LEFT JOIN dkr_Pozycja ON dkrk_IdPozycjiWyplaty = dko_Id WHERE 1 = 1

UPDATE ##tmp_RKDoDekr SET IdPozycji = 1 FROM ##tmp_RKDoDekr WHERE Id = 1

SELECT * FROM ##tmp_RKDoDekr WHERE IdPozycji IS NOT NULL

UPDATE ##tmp_RKDoDekr SET IdPozycji = NULL WHERE IdPozycji IS NOT NULL

SELECT DISTINCT dkrk_Id FROM dkr_RoznicaKursowa INNER JOIN dkr_Pozycja ON dko_Id = dkrk_IdPozycji INNER JOIN dkr__Dokument ON dkr_Id = dko_IdDokumentu

SELECT ?=dkrk_IdPozycji FROM dkr_RoznicaKursowa WHERE dkrk_Id = 1

SELECT  'Typ: ' + CASE dkrk_Typ WHEN 0 THEN 'zrealizowana' WHEN 1 THEN 'niezrealizowana' WHEN 2 THEN 'storno' ELSE '' END + CHAR(13) + 'Rodzaj: ' + CASE WHEN dkrk_Kwota < 0 THEN 'ujemna' ELSE 'dodatnia' END + CHAR(13) + 'Konto: ' + dkrk_Konto + CHAR(13) + 'Wartość: ' + CONVERT( VARCHAR( 25 ), dkrk_Kwota ) + ' PLN' FROM dkr_RoznicaKursowa WHERE dkrk_Id = 1

SELECT  dko_Id, dko_IdDokumentu, dko_DataDekretacji, dkr_NrPelny, dko_LpWiersza, dkr_DokumentZrodlowy, dko_Opis, ABS( CASE WHEN dko_KwotaMaWaluta > 0 THEN dko_KwotaMaWaluta ELSE dko_KwotaWNWaluta END ) AS Kwota, NULL AS KwotaWplaty, ABS( CASE WHEN dko_KwotaMaWaluta > 0 THEN dko_KwotaMaWaluta ELSE dko_KwotaWNWaluta END ) AS KwotaWyplaty, dko_Waluta, dko_Kurs, dko_LiczbaJednostek, ABS( CASE WHEN dko_KwotaMa > 0 THEN dko_KwotaMa ELSE dko_KwotaWn END ) AS KwotaPLN, NULL AS KwotaWplatyPLN, ABS( CASE WHEN dko_KwotaMa > 0 THEN dko_KwotaMa ELSE dko_KwotaWn END ) AS dko_KwotaMa, ABS( CASE WHEN dko_KwotaMaWaluta > 0 THEN dko_KwotaMaWaluta ELSE dko_KwotaWnWaluta END ) AS dko_KwotaMaWaluta, 0 AS BO, dkr_Rejestr AS Rejestr, dkr_Numer AS Numer, dko_LpWiersza AS LpWiersza FROM dkr_RoznicaKursowa INNER JOIN dkr_Pozycja ON dko_Id = dkrk_IdPozycjiWyplaty INNER JOIN dkr__Dokument ON dkr_Id = dko_IdDokumentu WHERE dkrk_Id = 1 UNION ALL SELECT   bor_Id AS dko_Id,  NULL AS dko_IdDokumentu,  dko_DataDekretacji,  'BO' AS dkr_NrPelny,  NULL,  bor_Dokument,  NULL,  bor_Kwota AS Kwota,  dkrkp_Kwota AS KwotaWplaty,  NULL AS KwotaWyplaty,  dko_Waluta, bor_Kurs,  bor_LiczbaJednostek,  dbo.fnTavMulDiv( bor_Kwota, bor_Kurs, bor_LiczbaJednostek, 2 ) AS KwotaPLN,  dbo.fnTavMulDiv( dkrkp_Kwota, bor_Kurs, bor_LiczbaJednostek, 2 ) AS KwotaWplatyPLN,  NULL AS KwotaWyplatyPLN,  dko_KwotaMaWaluta, 1 AS BO, NULL AS Rejestr, NULL AS Numer, bor_LP AS LpWiersza FROM dkr_RoznicaKursowaPozycja  INNER JOIN dkr_BilansOtwarciaDostawy ON bor_Id = dkrkp_IdPozycjiBO INNER JOIN dkr_Pozycja ON dko_Id = bor_IdPozycji WHERE dkrkp_IdRoznicy = 1 UNION ALL SELECT  dko_Id, dko_IdDokumentu, dko_DataDekretacji, dkr_NrPelny, dko_LpWiersza, dkr_DokumentZrodlowy, dko_Opis, ABS( CASE WHEN dko_KwotaWnWaluta > 0 THEN dko_KwotaWnWaluta ELSE dko_KwotaMaWaluta END ) AS Kwota, dkrkp_Kwota AS KwotaWplaty, NULL AS KwotaWyplaty, dko_Waluta, dko_Kurs, dko_LiczbaJednostek, ABS( CASE WHEN dko_KwotaWn > 0 THEN dko_KwotaWn ELSE dko_KwotaMa END ) AS KwotaPLN, dbo.fnTavMulDiv( dkrkp_Kwota, dko_Kurs, dko_LiczbaJednostek, 2 ) AS KwotaWplatyPLN, NULL AS KwotaWyplatyPLN, dko_KwotaMaWaluta, 0 AS BO, dkr_Rejestr AS Rejestr, dkr_Numer AS Numer, dko_LpWiersza AS LpWiersza FROM dkr_RoznicaKursowaPozycja INNER JOIN dkr_Pozycja ON dko_Id = dkrkp_IdPozycji INNER JOIN dkr__Dokument ON dkr_Id = dko_IdDokumentu WHERE dkrkp_IdRoznicy = 1 ORDER BY dko_KwotaMaWaluta, BO DESC, dko_DataDekretacji, Rejestr, Numer, LpWiersza

SELECT   NULL AS dko_Id, NULL AS dko_IdDokumentu, NULL AS dko_DataDekretacji, NULL AS dkr_NrPelny, NULL AS dko_LpWiersza, NULL AS dkr_DokumentZrodlowy, NULL AS dko_Opis, NULL AS Kwota, SUM( dkrkp_Kwota ) AS KwotaWplaty, ABS( CASE WHEN POZ_OUT.dko_KwotaMaWaluta > 0 THEN POZ_OUT.dko_KwotaMaWaluta ELSE POZ_OUT.dko_KwotaWNWaluta END ) AS KwotaWyplaty, NULL AS dko_Waluta, NULL AS dko_Kurs, NULL AS dko_LiczbaJednostek, NULL AS KwotaPLN, SUM( CASE WHEN POZ_IN.dko_Kurs IS NULL THEN dbo.fnTavMulDiv( dkrkp_Kwota, POZ_IN_BO.bor_Kurs, POZ_IN_BO.bor_LiczbaJednostek, 2 ) ELSE dbo.fnTavMulDiv( dkrkp_Kwota, POZ_IN.dko_Kurs, POZ_IN.dko_LiczbaJednostek, 2 ) END ) AS KwotaWplatyPLN,  dbo.fnTavMulDiv( ABS( CASE WHEN POZ_OUT.dko_KwotaMaWaluta > 0 THEN POZ_OUT.dko_KwotaMaWaluta ELSE POZ_OUT.dko_KwotaWnWaluta END ), POZ_OUT.dko_Kurs, POZ_OUT.dko_LiczbaJednostek, 2 ) AS KwotaWyplatyPLN FROM dkr_RoznicaKursowa  INNER JOIN dkr_RoznicaKursowaPozycja ON dkrkp_IdRoznicy = dkrk_Id  INNER JOIN dkr_Pozycja POZ_OUT ON POZ_OUT.dko_Id = dkrk_IdPozycjiWyplaty  LEFT JOIN dkr_Pozycja POZ_IN ON POZ_IN.dko_Id = dkrkp_IdPozycji  LEFT JOIN dkr_BilansOtwarciaDostawy POZ_IN_BO ON POZ_IN_BO.bor_Id = dkrkp_IdPozycjiBO WHERE dkrk_Id = 1 GROUP BY POZ_OUT.dko_Id, POZ_OUT.dko_KwotaMaWaluta, POZ_OUT.dko_KwotaWnWaluta, POZ_OUT.dko_Kurs, POZ_OUT.dko_LiczbaJednostek

SELECT  'Kurs na dzień bilansowy: ' + CONVERT( VARCHAR( 25 ), dkrk_Kurs, 2 ) + CHAR(13) + 'Wartość środków pieniężnych na dzień bilansowy: ' + CONVERT( VARCHAR( 25 ), dbo.fnTavMulDiv( SUM( dkrkp_Kwota ), dkrk_Kurs, dkrk_LiczbaJednostek, 2 ) ) + ' PLN' FROM dkr_RoznicaKursowa INNER JOIN dkr_RoznicaKursowaPozycja ON dkrk_Id = dkrkp_IdRoznicy WHERE dkrk_Id = 1 AND dkrk_Typ = 1 GROUP BY dkrk_Id, dkrk_Kurs, dkrk_LiczbaJednostek

SELECT   bor_Id AS dko_Id,  NULL AS dko_IdDokumentu,  dko_DataDekretacji,  'BO' AS dkr_NrPelny,  NULL AS dko_LpWiersza, bor_Dokument,  NULL,  bor_Kwota AS Kwota,  dkrkp_Kwota AS KwotaWplaty,  dko_Waluta, bor_Kurs,  bor_LiczbaJednostek, dbo.fnTavMulDiv( bor_Kwota, bor_Kurs, bor_LiczbaJednostek, 2 ) AS KwotaPLN,  dbo.fnTavMulDiv( dkrkp_Kwota, bor_Kurs, bor_LiczbaJednostek, 2 ) AS KwotaWplatyPLN,  1 AS BO, NULL AS Rejestr, NULL AS Numer, bor_LP AS LpWiersza FROM dkr_RoznicaKursowaPozycja  INNER JOIN dkr_BilansOtwarciaDostawy ON bor_Id = dkrkp_IdPozycjiBO INNER JOIN dkr_Pozycja ON dko_Id = bor_IdPozycji WHERE dkrkp_IdRoznicy = 1 UNION ALL SELECT  dko_Id, dko_IdDokumentu, dko_DataDekretacji, dkr_NrPelny, dko_LpWiersza, dkr_DokumentZrodlowy, dko_Opis, ABS( CASE WHEN dko_KwotaWnWaluta > 0 THEN dko_KwotaWnWaluta ELSE dko_KwotaMaWaluta END ) AS Kwota, dkrkp_Kwota AS KwotaWplaty, dko_Waluta, dko_Kurs, dko_LiczbaJednostek, ABS( CASE WHEN dko_KwotaWn > 0 THEN dko_KwotaWn ELSE dko_KwotaMa END ) AS KwotaPLN, dbo.fnTavMulDiv( dkrkp_Kwota, dko_Kurs, dko_LiczbaJednostek, 2 ) AS KwotaWplatyPLN, 0 AS BO, dkr_Rejestr AS Rejestr, dkr_Numer AS Numer, dko_LpWiersza AS LpWiersza FROM dkr_RoznicaKursowaPozycja INNER JOIN dkr_Pozycja ON dko_Id = dkrkp_IdPozycji INNER JOIN dkr__Dokument ON dkr_Id = dko_IdDokumentu WHERE dkrkp_IdRoznicy = 1 ORDER BY BO DESC, dko_DataDekretacji, Rejestr, Numer, LpWiersza

SELECT   NULL AS dko_Id, NULL AS dko_IdDokumentu, NULL AS dko_DataDekretacji, NULL AS dkr_NrPelny, NULL AS dko_LpWiersza, NULL AS dkr_DokumentZrodlowy, NULL AS dko_Opis, NULL AS Kwota, NULL AS KwotaWplaty, NULL AS dko_Waluta, NULL AS dko_Kurs, NULL AS dko_LiczbaJednostek, NULL AS KwotaPLN, SUM( CASE WHEN POZ_IN.dko_Kurs IS NULL THEN dbo.fnTavMulDiv( dkrkp_Kwota, POZ_IN_BO.bor_Kurs, POZ_IN_BO.bor_LiczbaJednostek, 2 ) ELSE dbo.fnTavMulDiv( dkrkp_Kwota, POZ_IN.dko_Kurs, POZ_IN.dko_LiczbaJednostek, 2 ) END ) AS KwotaWplatyPLN FROM dkr_RoznicaKursowa  INNER JOIN dkr_RoznicaKursowaPozycja ON dkrkp_IdRoznicy = dkrk_Id  LEFT JOIN dkr_Pozycja POZ_IN ON POZ_IN.dko_Id = dkrkp_IdPozycji  LEFT JOIN dkr_BilansOtwarciaDostawy POZ_IN_BO ON POZ_IN_BO.bor_Id = dkrkp_IdPozycjiBO WHERE dkrk_Id = 1

SELECT ko_Id, ko_Nr, ko_Nazwa, ko_Waluta FROM pk_PlanKont WHERE ko_IdRokuObrotowego = 1 AND ko_Walutowe = 1 AND ko_PodlegaWycenie = 1

SELECT TOP 1 ?=robr_Id FROM pd_RokObrotowy WHERE robr_DataDo < 1 ORDER BY robr_DataDo DESC

SELECT LP,zpk_Id,zpk_TypObiektu,zpk_DataZdarzenia,zpk_NrDokumentu,zpk_KhNazwa,zpk_KhKodPocztowy,zpk_KhMiasto,zpk_KhUlica,zpk_Opis,zpk_PrzychodDzialNieodpl,zpk_PrzychodSpTowIUsl,zpk_PrzychodPozostale,zpk_PrzychodRazem,zpk_KosztyUP,zpk_KosztyPozostale,zpk_Uniewazniony FROM zpk__Ksiega LEFT JOIN #tmp_LpToId ON ID=zpk_Id WHERE zpk_BilansOtwarcia=0 AND zpk_DataZdarzenia>=1 AND zpk_DataZdarzenia<=1 ORDER BY zpk_DataZdarzenia,zpk_Id

SELECT ISNULL(SUM(zpk_PrzychodDzialNieodpl),0) AS Razem7,ISNULL(SUM(zpk_PrzychodSpTowIUsl),0) AS Razem8,ISNULL(SUM(zpk_PrzychodPozostale),0) AS Razem9,ISNULL(SUM(zpk_PrzychodRazem),0) AS Razem10,ISNULL(SUM(zpk_KosztyUP),0) AS Razem11,ISNULL(SUM(zpk_KosztyPozostale),0) AS Razem12 FROM zpk__Ksiega WHERE zpk_Uniewazniony=0 AND zpk_BilansOtwarcia=0 AND zpk_DataZdarzenia>=1 AND zpk_DataZdarzenia<1

SELECT ISNULL(SUM(CASE WHEN zpk_DochodWolny=0 THEN zpk_PrzychodRazem ELSE 0 END),0) AS Razem2,ISNULL(SUM(CASE WHEN zpk_DochodWolny=0 AND zpk_PrzychodRodzaj=2 THEN zpk_PrzychodRazem ELSE 0 END),0) AS Razem2a,ISNULL(SUM(CASE WHEN zpk_DochodWolny=0 AND zpk_PrzychodRodzaj=3 THEN zpk_PrzychodRazem ELSE 0 END),0) AS Razem2b,ISNULL(SUM(CASE WHEN zpk_DochodWolny=0 AND zpk_PrzychodRodzaj=4 THEN zpk_PrzychodRazem ELSE 0 END),0) AS Razem2c,ISNULL(SUM(zpk_KosztyUP),0) AS Razem3,ISNULL(SUM(CASE WHEN zpk_PrzychodRodzaj=2 THEN zpk_KosztyUP ELSE 0 END),0) AS Razem3a,ISNULL(SUM(CASE WHEN zpk_PrzychodRodzaj=3 THEN zpk_KosztyUP ELSE 0 END),0) AS Razem3b,ISNULL(SUM(CASE WHEN zpk_DochodWolny=0 THEN zpk_PrzychodRazem ELSE 0 END),0)-ISNULL(SUM(zpk_KosztyUP),0) AS Razem4,ISNULL(SUM(CASE WHEN zpk_DochodWolny=0 AND zpk_PrzychodRodzaj<>0 THEN zpk_PrzychodRazem ELSE 0 END),0) AS Razem5,ISNULL(SUM(CASE WHEN zpk_DochodWolny=0 AND zpk_PrzychodRodzaj=2 THEN zpk_PrzychodRazem ELSE 0 END),0) AS Razem5a,ISNULL(SUM(CASE WHEN zpk_DochodWolny=0 AND zpk_PrzychodRodzaj=3 THEN zpk_PrzychodRazem ELSE 0 END),0) AS Razem5b,ISNULL(SUM(CASE WHEN zpk_WydDochZwol=1 AND (zpk_PrzychodRodzaj=2 OR zpk_PrzychodRodzaj=3) THEN zpk_KosztyUP ELSE 0 END),0) AS Razem6,ISNULL(SUM(CASE WHEN zpk_WydDochZwol=1 AND zpk_PrzychodRodzaj=2 THEN zpk_KosztyUP ELSE 0 END),0) AS Razem6a,ISNULL(SUM(CASE WHEN zpk_WydDochZwol=1 AND zpk_PrzychodRodzaj=3 THEN zpk_KosztyUP ELSE 0 END),0) AS Razem6b,ISNULL(SUM(CASE WHEN zpk_DochodWolny=1 AND zpk_PrzychodRodzaj<>0 THEN zpk_PrzychodRazem ELSE 0 END),0) AS Razem7,ISNULL(SUM(CASE WHEN zpk_WydDochZwolLataUb=1 AND (zpk_PrzychodRodzaj=2 OR zpk_PrzychodRodzaj=3) THEN zpk_KosztyUP ELSE 0 END),0) AS Razem8,ISNULL(SUM(CASE WHEN zpk_WydDochZwolLataUb=1 AND zpk_PrzychodRodzaj=2 THEN zpk_KosztyUP ELSE 0 END),0) AS Razem8a,ISNULL(SUM(CASE WHEN zpk_WydDochZwolLataUb=1 AND zpk_PrzychodRodzaj=3 THEN zpk_KosztyUP ELSE 0 END),0) AS Razem8b,ISNULL(SUM(CASE WHEN zpk_PrzychodRodzaj<>0 THEN zpk_PrzychodRazem ELSE 0 END),0) AS Razem9 FROM zpk__Ksiega WHERE zpk_Uniewazniony=0

INSERT INTO nz_FinanseSplata
(nzs_Id,nzs_IdSplaty,nzs_IdDlugu,nzs_WartoscWaluta,nzs_IdWaluty,nzs_Data,nzs_Typ,nzs_IdKompensaty,nzs_Auto,nzs_Przedplata,nzs_WartoscWalutaDlugu,nzs_IdWalutyDlugu,nzs_WartoscSplatyPLN,nzs_WartoscDluguPLN,nzs_WylaczBadanieZgodnosci,nzs_MetodaKasowa,nzs_Rodzaj,nzs_AutoPrzeliczanie,nzs_StatusKsieg,nzs_BrakKontroliSumy,nzs_IdTransakcjiVat,nzs_IdKategorii)
VALUES (1,NULL,1,0,'PLN',1,1,NULL,0,0,0,'PLN',NULL,NULL,0,0,0,1,0,0,0,NULL)

SELECT x_Kolumna, PN = 'RK', Roznica = 1,Strona = CASE WHEN x_Kolumna > 0 THEN 'Wn' ELSE 'Ma' END

SELECT cge_Section, cge_User, cge_Service, cge_Version, cge_BinListInfo, cge_BinColumns, cge_BinTables, cge_BinVisibility, cge_Sql, cge_LastUpdateVersion FROM x_Tabela WHERE x_Kolumna='x' AND x_Kolumna=1 AND x_Kolumna=1

SELECT grg_Sql, grg_BinListInfo, grg_BinColumns, grg_BinTables, grg_BinVisibility FROM gr__Grid, gr_GridWlasny WHERE gr_Section = 'x' AND gr_IdModulu = 1 AND gr_Id = grg_IdGrida

SELECT MAX(de_Id) de_Id,de_idWzorca,de_TypObiektu,de_IdObiektu
FROM dekl_Wersja JOIN dekl__Ewid on dw_Id=de_idWzorca  JOIN  dekl_Edekl ON de_Id = del_IdDeklaracji
WHERE dw_DeklNazwa LIKE 'x'
AND de_OkresOd <= 1 AND de_OkresDo >= 1 AND ISNULL(de_Korekta,0) = 1 GROUP BY de_idWzorca,de_TypObiektu,de_IdObiektu

select TOP 1 de_Id from dekl__Ewid inner join dekl_Wersja on de_IdWzorca = dw_Id WHERE dw_DeklNazwa = 'x' AND de_IdObiektu = 1 AND de_OkresOd <= 1 AND de_OkresDo >=  1 AND ISNULL(de_Korekta,0) = 1 ORDER BY de_Korekta DESC, de_Id DESC

select TOP 1 de_Id from dekl__Ewid inner join dekl_Wersja on de_IdWzorca = dw_Id WHERE dw_DeklNazwa = 'x'  AND de_OkresOd <= 1 AND de_OkresDo >=  1 AND ISNULL(de_Korekta,0) = 1 ORDER BY de_Korekta DESC, de_Id DESC

select TOP 1 de_Id from dekl__Ewid inner join dekl_Wersja on de_IdWzorca = dw_Id WHERE dw_DeklNazwa = 'x' AND de_IdObiektu = 1 AND YEAR(de_OkresOd) <= 1 AND YEAR(de_OkresDo) >=  1 AND ISNULL(de_Korekta,0) = 1 ORDER BY de_Korekta DESC, de_Id DESC

select TOP 1 de_Id from dekl__Ewid inner join dekl_Wersja on de_IdWzorca = dw_Id WHERE dw_DeklNazwa = 'x'  AND YEAR(de_OkresOd) <= 1 AND YEAR(de_OkresDo) >=  1 AND ISNULL(de_Korekta,0) = 1 ORDER BY de_Korekta DESC, de_Id DESC

select top 1 ? = de_Id from dekl__Ewid join dekl_Wersja on de_IdWzorca = dw_Id where dw_DeklNazwa = ? and de_OkresOd <= ? and IsNull(de_Korekta,0)=0 AND ((de_IdObiektu Is Null) Or (de_IdObiektu=?))  ORDER BY de_OkresOd DESC

SELECT ?=count(*) FROM dekl__Ewid E INNER JOIN dekl_Wersja W on E.de_IdWzorca=W.dw_Id WHERE dw_Id=? AND de_OkresOd<=? AND de_OkresDo>=?

SELECT ?=count(*) FROM dekl__Ewid E INNER JOIN dekl_Wersja W on E.de_IdWzorca=W.dw_Id WHERE dw_Id=? AND de_OkresOd<=? AND de_OkresDo>=? AND de_IdObiektu = ?

SELECT dz_Id FROM dekl_Zus WHERE dz_Okres=1 AND dz_Id<>1

SELECT dw_Id,dw_DeklNazwa,de_NazwaObiektu,de_Okres,de_Korekta
FROM dekl__Ewid
JOIN dekl_Wersja ON de_idWzorca = dw_Id
WHERE de_Id = 1

SELECT ? = del_Id FROM dekl_eDekl WHERE del_IdDeklaracji = ?

select ? = pa_Id from sl_Panstwo where pa_KodPanstwaUE = ? and pa_CzlonekUE=1 and pa_KodPanstwaUE != 'PL'

SELECT pw_Id AS Id, pw_Imie AS Imie, pw_Nazwisko AS Nazwisko FROM pd_Wspolnik INNER JOIN pd_WspolnikPodatek ON pw_Id=1

SELECT pr_Id AS Id, pr_Imie AS Imie, pr_Nazwisko AS Nazwisko FROM pr_Pracownik WHERE pr_Id=1

SELECT dw_Id,dw_WaznaOd,dw_WaznaDo FROM dekl_Wersja WHERE dw_DeklNazwa=? AND dw_Zalacznik=? AND dw_WaznaOd<=? AND dw_WaznaDo>=? ORDER BY dw_WersjaOryg desc

SELECT robr_PlatnoscCIT FROM pd_RokObrotowy  WHERE robr_dataOd<= 1 AND x_Kolumna<=robr_DataDo

SELECT TOP 1 pwr_wartosc, pwr_platnosc FROM pd_WspolnikPodatek  WHERE (pwr_RokOd Is Null OR pwr_RokOd<=1) AND pwr_IdWspolnika=1  ORDER BY pwr_RokOd DESC

SELECT mvu_Metoda FROM vat_MetodaRozlUE  WHERE mvu_Rok<1 OR (mvu_Rok=1 AND mvu_Kwartal<=1) ORDER BY mvu_Rok DESC, mvu_Kwartal DESC

SELECT vpb_Id, vpb_Rok, vpb_OkresOd, vpb_OkresDo FROM vat_ProporcjaBazowa WHERE (Year(vpb_OkresOd) = 1 OR Year(vpb_OkresDo) = 1) AND vpb_Id != 1ORDER BY vpb_OkresOd

SELECT de_Id FROM dekl__Ewid E INNER JOIN dekl_Wersja W on E.de_IdWzorca=W.dw_Id WHERE dw_DeklNazwa='x' AND de_OkresOd=1 AND de_Id<>1 AND ((de_IdObiektu Is Null) Or (de_IdObiektu=1))

SELECT de_Id FROM dekl__Ewid E INNER JOIN dekl_Wersja W on E.de_IdWzorca=W.dw_Id WHERE dw_DeklNazwa='x' AND de_OkresOd=1 AND de_Id<>1 AND ((de_IdObiektu Is Null) Or (de_IdObiektu=1)) AND IsNull(de_Korekta,0)=0

SELECT de_Id FROM dekl__Ewid E INNER JOIN dekl_Wersja W on E.de_IdWzorca=W.dw_Id WHERE dw_DeklNazwa='x' AND de_OkresOd<=1 AND de_OkresDo>=1 AND de_Id<>1 AND ((de_IdObiektu Is Null) Or (de_IdObiektu=1))

SELECT de_Id FROM dekl__Ewid E INNER JOIN dekl_Wersja W on E.de_IdWzorca=W.dw_Id WHERE dw_DeklNazwa='x' AND de_OkresOd<=1 AND de_OkresDo>=1 AND de_Id<>1 AND ((de_IdObiektu Is Null) Or (de_IdObiektu=1)) AND IsNull(de_Korekta,0) = 0

SELECT TOP 1 de_Id FROM dekl__Ewid E INNER JOIN dekl_Wersja W on E.de_IdWzorca=W.dw_Id WHERE dw_DeklNazwa='x' AND de_OkresDo=1 AND ((de_IdObiektu Is Null) Or (de_IdObiektu=1)) ORDER BY de_Korekta DESC, de_Id DESC

SELECT de_Id FROM dekl__Ewid E INNER JOIN dekl_Wersja W on E.de_IdWzorca=W.dw_Id WHERE dw_DeklNazwa='x' AND Year(de_OkresOd)=1 AND de_OkresOd<1 AND de_Id<>1 AND ((de_IdObiektu Is Null) Or (de_IdObiektu=1))

SELECT de_Id FROM dekl__Ewid E INNER JOIN dekl_Wersja W on E.de_IdWzorca=W.dw_Id WHERE dw_DeklNazwa='x' AND Year(de_OkresDo)=1 AND de_OkresDo<1 AND de_Id<>1 AND ((de_IdObiektu Is Null) Or (de_IdObiektu=1)) AND IsNull(de_Korekta,0)=0 ORDER BY de_OkresOd DESC

SELECT de_Id FROM dekl__Ewid E INNER JOIN dekl_Wersja W on E.de_IdWzorca=W.dw_Id WHERE dw_DeklNazwa='x' AND Year(de_OkresOd)=1 AND de_OkresOd>1 AND de_Id<>1 AND ((de_IdObiektu Is Null) Or (de_IdObiektu=1)) AND IsNull(de_Korekta,0)=0 ORDER BY de_OkresOd DESC

SELECT SUM(wartosc) AS Wartosc, ev_Rodzaj, ev_TransakcjaVAT, evNip AS ev_NipKh FROM 			(				select SUM(dv_Netto) AS Wartosc, ev_Rodzaj, ev_TransakcjaVAT, ev_nipKh,					( SELECT TOP 1 evNipOrg FROM 						(SELECT ev_rodzaj AS evRodzaj, REPLACE(REPLACE(ev_NipKh,' ',''),'-','') AS evNipMod, ev_Nipkh AS evNipOrg, Count(ev_NipKh) AS IleNipOrg 							FROM vat__EwidVat							WHERE (ev_TransakcjaVAT=1 OR ev_TransakcjaVAT=1 OR (ev_TransakcjaVAT=1 and ev_RozliczanaUsluga=1)) AND ev_MiesiacOdliczVAT>=1 and ev_MiesiacOdliczVAT<=1							GROUP BY REPLACE(REPLACE(ev_NipKh,' ',''),'-',''), ev_NipKh, ev_rodzaj						) as IleWGrupach						WHERE evNipMod=REPLACE(REPLACE(ev_NipKh,' ',''),'-','') AND evRodzaj=ev_rodzaj						ORDER BY evrodzaj,evNipMod, IleNipOrg desc 				   ) as evNip				FROM vat_DaneVAT  				INNER JOIN vat__EwidVAT ON dv_IdEwidVAT=ev_Id AND (ev_TransakcjaVAT=1 OR ev_TransakcjaVAT=1 OR (ev_TransakcjaVAT=1 and ev_RozliczanaUsluga=1)) AND ev_MiesiacOdliczVAT>=1 and ev_MiesiacOdliczVAT<=1				GROUP BY ev_Rodzaj, ev_TransakcjaVAT, ev_NipKH			) As p			GROUP BY ev_Rodzaj, ev_TransakcjaVAT, evNip			ORDER BY ev_Rodzaj, evNip, ev_TransakcjaVAT

SELECT DluznikNazwa, DluznikNIP, NrFaktury, DataFaktury, TerminPlatnosci, KorektaNetto, KorektaVat
FROM
(
SELECT
korekta.ev_NazwaKh AS DluznikNazwa
,korekta.ev_NIPKh DluznikNIP
,CASE WHEN oryginal.ev_NrDokumentu is NULL THEN korekta.ev_KorektaVATNrDokKorygowany
ELSE oryginal.ev_NrDokumentu END AS NrFaktury
,CASE WHEN oryginal.ev_DataWpisu is NULL THEN korekta.ev_KorektaVATDataWystawieniaDokKorygowany
ELSE oryginal.ev_DataWpisu END AS DataFaktury
,CASE WHEN oryginal.ev_TerminPlatnosci is NULL THEN korekta.ev_KorektaVATTerminPlatnosciDokKorygowany
ELSE oryginal.ev_TerminPlatnosci END AS TerminPlatnosci
,(korekta.ev_Netto + ISNULL(zaliczenie.NETTO,0)) AS KorektaNetto
,(korekta.ev_KwotaVAT + ISNULL(zaliczenie.VAT,0)) AS KorektaVat
FROM
vat__EwidVAT AS korekta
LEFT JOIN vat__EwidVAT oryginal ON korekta.ev_KorektaVATIdDokKorygowany = oryginal.ev_Id
LEFT JOIN
(SELECT ev_KorektaVATIdDokKorygowany, SUM(ev_Netto) AS NETTO,SUM(ev_KwotaVAT) AS VAT FROM vat__EwidVAT
WHERE ev_WlaczKorygowanieVAT=1 AND ev_KorektaVATTyp=1
AND ev_KorektaVATIdDokKorygowany IS NOT NULL
AND ev_MiesiacOdliczVAT>=1 AND ev_MiesiacOdliczVAT<=1
GROUP BY ev_KorektaVATIdDokKorygowany) zaliczenie ON zaliczenie.ev_KorektaVATIdDokKorygowany = korekta.ev_Id
WHERE korekta.ev_WlaczKorygowanieVAT=1 AND korekta.ev_Rodzaj = 0 AND korekta.ev_KorektaVATTyp = 1
AND korekta.ev_MiesiacOdliczVAT>=1 and korekta.ev_MiesiacOdliczVAT<=1
) AS DoWhere
WHERE KorektaNetto < 0
OR KorektaVat < 0
ORDER BY DluznikNazwa,DataFaktury

SELECT duep_Nazwa AS NazwaKhDekl, duep_Nip AS NipKhDekl, ISNULL(duep_Wartosc, 0) AS WartoscDekl, ISNULL(duep_Typ, 0) AS TypDekl, ( SELECT TOP 1 NazwaOrg FROM ( SELECT ev_Id, ev_DataZakDostawy, ev_NipKh AS NipOrg, ev_NazwaKh AS NazwaOrg FROM vat__EwidVAT WHERE ev_MiesiacOdliczVAT >= 1 AND ev_MiesiacOdliczVAT <= 1 ) AS Org WHERE REPLACE(REPLACE(NipOrg,' ',''),'-','') = REPLACE(REPLACE(ev_NipKh,' ',''),'-','') ORDER BY ev_DataZakDostawy DESC, ev_Id DESC ) AS NazwaKhEwid, REPLACE(REPLACE(ev_NipKh,' ',''),'-','') AS NipKhEwid, ISNULL(SUM(dv_Netto), 0) AS WartoscEwid FROM ( SELECT ev_Id, ev_NipKh FROM vat__EwidVAT WHERE ev_Rodzaj = 1 AND ev_TransakcjaVAT = 1 AND ev_MiesiacOdliczVAT >= 1 and ev_MiesiacOdliczVAT <= 1 ) AS vat__EwidVAT JOIN ( SELECT dv_IdEwidVAT, dv_Netto FROM vat_DaneVAT JOIN sl_StawkaVAT ON dv_IdStawkiVAT = vat_Id WHERE vat_Symbol = 'oo') AS vat_DaneVAT ON ev_Id = dv_IdEwidVAT FULL JOIN ( SELECT duep_IdDeklaracji, duep_NIP, duep_Nazwa, duep_Wartosc, duep_Typ FROM dekl_VatUePole JOIN ( SELECT TOP 1 de_Id FROM dekl__Ewid WHERE de_OkresOd = 1 AND de_OkresDo = 1 AND de_idWzorca = 175   ORDER BY de_Id DESC) AS dekl__Ewid ON de_Id = duep_IdDeklaracji ) AS dekl_VatUePole ON REPLACE(REPLACE(ev_NipKh,' ',''),'-','') = REPLACE(REPLACE(duep_Nip,' ',''),'-','') AND duep_Typ = 1GROUP BY REPLACE(REPLACE(ev_NipKh,' ',''),'-',''), duep_Nazwa, duep_Nip, duep_Wartosc, duep_Typ

SELECT x_Kolumna FROM x_Tabela WHERE x_Kolumna=1

SELECT x_Kolumna FROM x_Tabela WHERE x_Kolumna Is Null

SELECT dw_Id FROM dekl_Wersja WHERE x_Kolumna = 1 AND dw_deklNazwa='x'

select de_id from dekl__Ewid WHERE de_IdDeklGlownej = 1

DELETE FROM wy_StatusWydruku WHERE wys_IdObiektu = 1 AND wys_TypObiektu = 1

SELECT ?=pd_FormaPrawna FROM pd__Podmiot

SELECT duep_Wartosc B_Wartosc, duep_Typ B_Typ, KKNip B_KKNip, B_TT, Wartosc J_Wartosc, Typ J_Typ, ev_NipKh J_KKNip, CAST( J_TT AS bit ) J_TT,duep_Panstwo
FROM
(SELECT duep_Wartosc, duep_Typ,REPLACE(duep_Panstwo+duep_Nip,' ','') as KKNip, duep_TT B_TT,duep_Panstwo from dekl_VatUePole WHERE duep_IdDeklaracji = 1) as VAT_UE
FULL JOIN
(SELECT SUM(wartosc) AS Wartosc, CASE WHEN ev_Rodzaj = 0 AND ev_TransakcjaVAT = 12 THEN 2 ELSE ev_Rodzaj END as Typ, evNip AS ev_NipKh ,CASE WHEN ev_TransakcjaVAT = 3 THEN 1 ELSE 0 END as J_TT
	FROM
	(select SUM(dv_Netto) AS Wartosc, ev_Rodzaj, ev_TransakcjaVAT, ev_nipKh,
		( SELECT TOP 1 evNipMod
					FROM
					(SELECT ev_rodzaj AS evRodzaj,
							REPLACE(REPLACE(ev_NipKh,' ',''),'-','') AS evNipMod,ev_Nipkh AS evNipOrg,
							Count(ev_NipKh) AS IleNipOrg
							FROM vat__EwidVat
							WHERE (ev_TransakcjaVAT=1 OR ev_TransakcjaVAT=1 OR (ev_TransakcjaVAT=1 and ev_RozliczanaUsluga=1)) AND ev_MiesiacOdliczVAT>=1 and ev_MiesiacOdliczVAT<=1
							GROUP BY REPLACE(REPLACE(ev_NipKh,' ',''),'-',''), ev_NipKh, ev_rodzaj
					) as IleWGrupach
					WHERE evNipMod=REPLACE(REPLACE(ev_NipKh,' ',''),'-','') AND evRodzaj=ev_rodzaj
					ORDER BY evrodzaj,evNipMod, IleNipOrg desc
		) as evNip
		FROM vat_DaneVAT
		INNER JOIN vat__EwidVAT ON dv_IdEwidVAT=ev_Id AND (ev_TransakcjaVAT=1 OR ev_TransakcjaVAT=1 OR (ev_TransakcjaVAT=1 and ev_RozliczanaUsluga=1)) AND ev_MiesiacOdliczVAT>=1 and ev_MiesiacOdliczVAT<=1
		GROUP BY ev_Rodzaj, ev_TransakcjaVAT, ev_NipKH
	) As p
	GROUP BY ev_Rodzaj, ev_TransakcjaVAT, evNip
)as Ewid_VAT
ON VAT_UE.KKNip = Ewid_VAT.ev_NipKh and VAT_UE.duep_Typ=Ewid_VAT.Typ and (VAT_UE.B_TT = Ewid_VAT.J_TT OR (VAT_UE.B_TT <> Ewid_VAT.J_TT AND VAT_UE.duep_Wartosc = Ewid_VAT.Wartosc))
WHERE VAT_UE.duep_Wartosc is NULL OR Ewid_VAT.Wartosc is NULL
OR VAT_UE.duep_Wartosc <> Ewid_VAT.Wartosc OR VAT_UE.B_TT <> Ewid_VAT.J_TT
ORDER BY B_Typ, B_KKNip

select ?=pw_Imie, ?=pw_Nazwisko from pd_Wspolnik where pw_Id = ?

select ?=pr_Imie, ?=pr_Nazwisko from pr_Pracownik where pr_Id = ?

select ? = de_Id from dekl__Ewid join dekl_Wersja on de_IdWzorca = dw_Id where dw_DeklNazwa = ? and de_OkresOd = ? and de_OkresDo = ?

SELECT dp_TypWartNal, dp_GrupaWartNal, dp_NrPola, dp_Wartosc
FROM dekl_Pole
JOIN ( SELECT TOP 1 de_Id FROM dekl__Ewid WHERE de_OkresDo < 1 AND de_IdWzorca in (1)
ORDER BY de_OkresDo DESC, de_Id DESC) AS dekl__Ewid
ON dp_IdDeklaracji = de_Id
WHERE dp_TypWartNal <> 0
ORDER BY dp_Kolejnosc

SELECT pro_PESEL, pro_Imie, pro_Nazwisko, pro_DataUrodzenia FROM pr_Rodzina WHERE pro_IdPracownika = 1 AND pro_UlgaNaWychowywanieDzieci=1

select ? = count(dp_id) + 1 from dekl_Pole join dekl__ewid
on dp_Iddeklaracji = de_id
 where dp_nrPola = 1 and de_idwzorca=1

select uz_Imie, uz_Nazwisko from pd_Uzytkownik where uz_id=1

SELECT DISTINCT tw_Id, CASE WHEN ISNULL(tw_kodtowaru,'') = '' THEN 3 ELSE 1 END AS Blokada,
tw_Symbol, tw_Nazwa, tw_Opis,
CASE WHEN ISNULL(tw_kodtowaru,'') = '' THEN 2 ELSE 1 END AS KodCN,
CASE WHEN ISNULL(tw_IdKrajuPochodzenia,0 ) <= 0 THEN 2 ELSE 1 END AS KrajPochodzenia,
CASE WHEN ISNULL(tw_Masa,0 ) <= 0 THEN 2 ELSE 1 END AS MasaTowaru
from ( SELECT 1 AS x ) AS Dane join tw__Towar on ob_TowId = tw_id
where ((ISNULL(tw_kodtowaru,'') = '') OR (ISNULL(tw_Masa,0 ) <= 0))
and tw_Rodzaj IN( 1, 1 )

SELECT DISTINCT tw_Id, CASE WHEN ISNULL(tw_kodtowaru,'') = '' OR ISNULL(tw_IdKrajuPochodzenia,0 ) <= 0 THEN 3 ELSE 1 END AS Blokada,
tw_Symbol, tw_Nazwa, tw_Opis,
CASE WHEN ISNULL(tw_kodtowaru,'') = '' THEN 2 ELSE 1 END AS KodCN,
CASE WHEN ISNULL(tw_IdKrajuPochodzenia,0 ) <= 0 THEN 2 ELSE 1 END AS KrajPochodzenia,
CASE WHEN ISNULL(tw_Masa,0 ) <= 0 THEN 2 ELSE 1 END AS MasaTowaru
from ( SELECT 1 AS x ) AS Dane join tw__Towar on ob_TowId = tw_id
where ((ISNULL(tw_IdKrajuPochodzenia,0 ) = 0) OR (ISNULL(tw_kodtowaru,'') = '') OR (ISNULL(tw_Masa,0 ) <= 0))
and tw_Rodzaj IN( 1, 1 )

SELECT ob_TowId, ob_IloscMag, ob_WartNetto, dok_KodRodzajuTransakcji, dok_PlatnikAdreshId
 FROM vwDok4IST
 WHERE dok_Typ = 1
 AND ((ob_IloscMag <> 0) OR (ob_WartNetto <> 0))
 AND 1 = 1

SELECT ob_TowId, ob_IloscMag, ob_WartNetto, dok_KodRodzajuTransakcji, dok_PlatnikAdreshId
 FROM vwDok4IST
 WHERE dok_Typ = 1
 AND ((ob_IloscMag <> 0) OR (ob_WartNetto <> 0))
 AND 1 = 1
 AND ISNULL(dok_DoDokId,-1) IN (	SELECT dok_Id
 									FROM vwDok4IST
									WHERE dok_Typ = 1
									AND 1 = 1 )

SELECT ob_TowId, ob_IloscMag, ob_WartNetto, dok_KodRodzajuTransakcji, dok_PlatnikAdreshId
 FROM vwDok4IST
 WHERE dok_Typ = 1
 AND ((ob_IloscMag <> 0) OR (ob_WartNetto <> 0))
 AND 1 = 1
 AND ISNULL(dok_DoDokId,-1) NOT IN (	SELECT dok_Id
 										FROM vwDok4IST
										WHERE dok_Typ = 1
										AND 1 = 1 )
 AND ob_Znak>0

SELECT ob_TowId, (ob_Znak*ob_IloscMag) AS ob_IloscMag, (ob_Znak*ob_WartNetto) AS ob_WartNetto, dok_KodRodzajuTransakcji, dok_PlatnikAdreshId
 FROM vwDok4IST
 WHERE dok_Typ = 1
 AND ((ob_IloscMag <> 0) OR (ob_WartNetto <> 0))
 AND 1 = 1
 AND ISNULL(dok_DoDokId,-1) NOT IN (	SELECT dok_Id
 										FROM vwDok4IST
										WHERE dok_Typ = 1
										AND 1 = 1 )
 AND ob_Znak<0

select min(tw_Nazwa) as [10],
max(pa_KodPanstwaUE) as [11],
dok_KodRodzajuTransakcji as [13],
tw_KodTowaru as [14],
null as [16],
sum(ob_IloscMag*tw_Masa) as [17],
case when min(tw_idujm)=0 or min(tw_idujm) is null
 then null
 else sum(ob_IloscMag/case when isnull(jm_Przelicznik,1)<>0 then isnull(jm_Przelicznik,1) else 1 end)
end as [18],
sum(ob_WartNetto) as [19]
from ( SELECT 1 AS x ) AS Dane
join tw__Towar on ob_TowId = tw_id
join adr_Historia on dok_PlatnikAdreshId = adrh_id
join vwSlPanstwo4IST on adrh_IdPanstwo=pa_Id
left join tw_JednMiary on jm_Id=isnull(tw_IdUJM,0)
where ISNULL(tw_kodtowaru,'') <> ''
group by tw_KodTowaru, pa_KodPanstwaUE, dok_KodRodzajuTransakcji
order by [10]

select min(tw_Nazwa) as [10],
max(pa_KodPanstwaUE) as [11],
dok_KodRodzajuTransakcji as [13],
tw_KodTowaru as [14],
krp_Kod as [16],
sum(ob_IloscMag*tw_Masa) as [17],
case when min(tw_idujm)=0 or min(tw_idujm) is null
 then null
 else sum(ob_IloscMag/case when isnull(jm_Przelicznik,1)<>0 then isnull(jm_Przelicznik,1) else 1 end)
end as [18],
sum(ob_WartNetto) as [19]
from ( SELECT 1 AS x ) AS Dane
join tw__Towar on ob_TowId = tw_id
full join sl_KrajPochodzenia on tw_IdKrajuPochodzenia = krp_Id
join adr_Historia on dok_PlatnikAdreshId = adrh_id
join vwSlPanstwo4IST on adrh_IdPanstwo=pa_Id
left join tw_JednMiary on jm_Id=isnull(tw_IdUJM,0)
where ISNULL(tw_IdKrajuPochodzenia,0 ) > 0 and ISNULL(tw_kodtowaru,'') <> ''
group by tw_KodTowaru, pa_KodPanstwaUE, dok_KodRodzajuTransakcji, krp_Kod
order by [10]

select dip_OpisTowaru as [10],
dip_KodKrajuWysPrzez as [11],
dip_KodRodzajuTransakcji as [13],
dip_KodTowaru as [14],
dip_KodKrajuPochodzenia as [16],
dip_MasaNetto as [17],
dip_IloscWUzupJM as [18],
dip_WartoscFakturowaPLN as [19]
from dekl_IntrastatPole
where dip_IdDeklaracji = 1
order by dip_NrPozycji

select *, '1' as nr_czesciowy from dekl_Pole where dp_IdDeklaracji = 1

select dip_NrPozycji-1+1 nr_poz, * from dekl_IntrastatPole

SELECT qxd_Definicja FROM qx_Definicja WHERE qxd_ObiektId = 1

SELECT qxt_Transformacja FROM qx_Transformacja WHERE qxt_ObiektId = 1 and qxt_RodzajId = 1 and qxt_Id = 1

SELECT dw_WersjaOryg FROM dekl_Wersja WHERE dw_Id = 1

SELECT pd_UrzSkarbowy, pd_OsobaFizyczna, pd_IdWlasciciela, adr_NIP, pd_Regon FROM pd__Podmiot INNER JOIN adr__Ewid ON 1=adr_TypAdresu

SELECT pw_Imie, pw_Nazwisko, pw_DataUrodzenia, pw_IdUS, pw_Pesel FROM pd_Wspolnik WHERE pw_Id=1

SELECT adr_Nazwa, adr_Adres, adr_Miejscowosc, sus_kod  FROM adr__ewid  JOIN  is__Instytucja ON is__Instytucja.is_Id=adr__ewid.adr_IdObiektu  LEFT JOIN sl_UrzadSkarbowy ON is__Instytucja.is_KodUS = sl_UrzadSkarbowy.sus_Id  WHERE  adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT adr_Nazwa, adr_Adres, adr_Miejscowosc, sus_kod, adr_Kod  FROM adr__ewid  JOIN  is__Instytucja ON is__Instytucja.is_Id=adr__ewid.adr_IdObiektu  LEFT JOIN sl_UrzadSkarbowy ON is__Instytucja.is_KodUS = sl_UrzadSkarbowy.sus_Id  WHERE  adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT pd_Regon FROM pd__Podmiot

SELECT TOP 1 dp_NrPola, dp_Wartosc FROM dekl_Pole INNER JOIN dekl__Ewid ON dp_IdDeklaracji=de_Id INNER JOIN dekl_Wersja ON de_IdWzorca=dw_Id AND dw_DeklNazwa='x' WHERE de_OkresDo<1 AND ( dp_NrPola=1 OR dp_NrPola=1 OR dp_NrPola=1) ORDER BY de_OkresOd DESC, dp_NrPola

SELECT TOP 1 dp_NrPola, dp_Wartosc, dw_WersjaOryg FROM dekl_Pole INNER JOIN dekl__Ewid ON dp_IdDeklaracji=de_Id INNER JOIN dekl_Wersja ON de_IdWzorca=dw_Id AND dw_DeklNazwa='x' WHERE de_OkresDo<1 AND ( dp_NrPola=1 OR dp_NrPola=1 OR dp_NrPola=1 OR dp_NrPola=1 OR dp_NrPola=1) ORDER BY de_OkresOd DESC, dp_NrPola

SELECT dw_Id,dw_TypDla,dw_TypOkresu FROM dekl_Wersja WHERE dw_DeklNazwa='x'  AND dw_Standard=0 AND dw_WaznaOd <= 1 AND (dw_WaznaDo >= 1 OR dw_WaznaDo is null)  ORDER BY dw_Wersja DESC

SELECT pw_Id, pw_Imie AS Imie, pw_Nazwisko AS Nazwisko FROM pd_Wspolnik INNER JOIN pd_WspolnikPodatek ON pw_Id=1

SELECT pr_Id, pr_Imie AS Imie, pr_Nazwisko AS Nazwisko FROM pr_Pracownik WHERE pr_Id=1

SELECT ?=gp_WersjaPlatnika FROM plb_Parametr

SELECT TOP 1 ?=dzn_Id from dekz__Naliczenie WHERE dzn_Typ=1 AND dzn_Wyslane=0 AND dzn_Format=1 ORDER BY dzn_Data DESC

SELECT ?=up_IdPracownika FROM plb_Umowa WHERE up_Id=1

SELECT ?=ucp_IdPracownika FROM plb_UmowaCP WHERE ucp_Id=1

SELECT TOP 1 ?=pro_Id FROM pr_Rodzina WHERE pro_IdPracownika=1

select ? = isnull(vpb_WartoscDoDeklaracji,0)  from vat_ProporcjaBazowa

select ? = isnull(vpb_WartoscDoDeklaracji,0)  from vat_ProporcjaBazowa
where vpb_rok = ?

SELECT ?=gp_WysylajNrDowodu FROM plb_Parametr

select * from dekz_Naliczenie

select dzn_Id from dekz__Naliczenie WHERE MONTH(dzn_Miesiac) = 1 AND YEAR(dzn_Miesiac)  = 1

select de_Id AS [#id],dw_DeklNazwa,de_IdObiektu,de_OkresOd,de_OkresDo from dekl__Ewid inner join dekl_Wersja on de_IdWzorca = dw_Id

SELECT [dw_DeklNazwa] FROM [dekl_Wersja] WHERE [dw_Id] IN (SELECT [de_idWzorca] FROM [dekl__Ewid] WHERE [de_Id] = 1)

SELECT pw_Id AS IdObiektu, pw_Imie, pw_Nazwisko, pwr_Wartosc, pwr_RokOd, pwr_Platnosc FROM pd_Wspolnik INNER JOIN pd_WspolnikPodatek ON pw_Id=pwr_IdWspolnika  WHERE pwr_Id IN (SELECT TOP 1 pwr_Id FROM pd_WspolnikPodatek WHERE (pwr_RokOd Is Null OR pwr_RokOd <= 1) AND pwr_IdWspolnika=pw_Id ORDER BY pwr_RokOd DESC ) and pw_aktywny = 1

SELECT DISTINCT up_IdPracownika AS IdPracownika FROM plb_Wyplata INNER JOIN plb_ListaPlac ON lp_Id=wyp_IdListyPlac AND DATEDIFF(year,lp_DataWyplaty,1)=0 INNER JOIN plb_Umowa ON up_Id=wyp_IdUmowy UNION SELECT DISTINCT ucp_IdPracownika AS IdPracownika FROM plb_UmowaCP INNER JOIN plb_RachunekDoUmowyCP ON ru_IdUmowy=ucp_Id AND DATEDIFF(year,ru_DataWystawienia,1)=0

SELECT DISTINCT up_IdPracownika AS IdPracownika FROM pl_Wyplata INNER JOIN pl_ListaPlac ON lp_Id=wyp_IdListyPlac AND DATEDIFF(year,lp_DataWyplaty,1)=0 INNER JOIN pl_UmowaOPrace ON up_Id=wyp_IdUmowy UNION SELECT DISTINCT ucp_IdPracownika AS IdPracownika FROM pl_UmowaCP INNER JOIN pl_RachunekDoUmowyCP ON ru_IdUmowy=ucp_Id AND DATEDIFF(year,ru_DataWystawienia,1)=0

SELECT DISTINCT ucp_IdPracownika AS IdPracownika FROM plb_UmowaCP INNER JOIN plb_RachunekDoUmowyCP ON ru_IdUmowy=ucp_Id AND DATEDIFF(year,ru_DataWystawienia,1)=0 AND ucp_NiePomniejszajPodstawyOpodatkowania=1 AND ucp_RodzajPrzychodu>=1 AND ucp_RodzajPrzychodu<=1

SELECT pr_Id AS IdObiektu FROM pr_Pracownik WHERE pr_Aktywny=1 ORDER BY pr_Nazwisko,pr_Imie,pr_Imie2

SELECT Min(okr_DataOd), Max(okr_DataDo) FROM pd_Okres

SELECT Min(robr_DataOd), Max(robr_DataDo) FROM pd_RokObrotowy

select SUM(dv_Netto),SUM(dv_KwotaVAT) from vat_DaneVAT inner join vat__EwidVAT ON dv_IdEwidVAT=ev_Id inner join sl_StawkaVAT ON dv_IdStawkiVAT=vat_Id where ev_Rodzaj=1 and ev_NieWliczanyDoPB=0 and Year(ev_MiesiacOdliczVAT)=1 and Month(ev_MiesiacOdliczVAT)>=1 and (ev_WlaczKorygowanieVAT = 0 OR ( ev_WlaczKorygowanieVAT = 1 AND ev_KorektaVATTyp = 0 )) and vat_Symbol<>'zw'

SELECT ?=pr_OddzialNFZ FROM pr_Pracownik WHERE pr_Id=1

SELECT ?=tu_Opis FROM sl_TytulUbezpieczenia WHERE tu_Kod='x'

SELECT ?=pde_Opis FROM sl_PrawoDoEmerytury WHERE pde_Kod='x'

SELECT ?=stn_Opis FROM sl_StopienNiepelnosprawnosci WHERE stn_Kod='x'

SELECT ?=tid_Nazwa FROM sl_TypIdentyfikatora WHERE tid_Kod='x'

SELECT ? = 1 FROM sl_Gmina WHERE gm_Id = ?

SELECT pa_CzlonekUE FROM sl_Panstwo WHERE pa_Id = 1 AND NOT (pa_Nazwa like 'Polska')

SELECT duep_ByloJest, duep_Id,duep_IdDeklaracji, duep_Typ, duep_Panstwo,duep_Nip, duep_Wartosc,duep_TT FROM dekl_VatUePole WHERE duep_IdDeklaracji = 1

SELECT ?=adr_NIP FROM adr__Ewid WHERE adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT up_DataOd AS data,up_CzyNaliczacEmer|up_CzyNaliczacRent|up_CzyNaliczacChor|up_CzyNaliczacWyp AS spol,up_CzyNaliczacZdr AS zdr FROM plb_Umowa WHERE up_Id=1

SELECT ucp_DataOd AS data,ucp_SkladkaUbezpEm|ucp_SkladkaUbezpRe|ucp_SkladkaUbezpChor|ucp_SkladkaUbezpWyp AS spol,ucp_SkladkaUbezpZdr AS zdr FROM plb_UmowaCP WHERE ucp_Id=1

SELECT up_CzyNaliczacEmer AS emer,up_CzyNaliczacRent AS rent,up_CzyNaliczacChor AS chor,up_CzyNaliczacWyp AS wyp,up_CzyNaliczacZdr AS zdr,CASE WHEN up_Rozwiazana=1 THEN up_DataRozwiazania ELSE up_DataDo END AS data FROM plb_Umowa WHERE up_Id=1

SELECT ucp_SkladkaUbezpEm AS emer,ucp_SkladkaUbezpRe AS rent,ucp_SkladkaUbezpChor AS chor,ucp_SkladkaUbezpWyp AS wyp,ucp_SkladkaUbezpZdr AS zdr,CASE WHEN ucp_Rozwiazana=1 THEN ucp_DataRozwiazania WHEN ucp_NaCzas<>1 THEN ucp_DataDo ELSE NULL END AS data FROM plb_UmowaCP WHERE ucp_Id=1

SELECT pro_Id,pro_Nazwisko+' '+pro_Imie AS pro_NazwiskoImie,pro_DataUrodzenia,pro_Pokrewienstwo,pokr_Opis FROM pr_Rodzina LEFT JOIN sl_Pokrewienstwo ON pokr_Kod=pro_Pokrewienstwo WHERE pro_IdPracownika=1

SELECT DISTINCT up_IdPracownika FROM plb_UmowaDzialStanowisko INNER JOIN plb_Umowa ON udz_IdUmowy=up_Id WHERE (udz_IdKoduPracyWSzczChar IS NOT NULL) AND (YEAR(udz_DataOd)<=1) AND ((udz_DataDo IS NULL) OR (YEAR(udz_DataDo)>=1)) AND ((up_DataDo IS NULL) OR (YEAR(up_DataDo)>=1)) AND ((up_DataRozwiazania IS NULL) OR (YEAR(up_DataRozwiazania)>=1))

SELECT pr_Id, pr_Nazwisko, pr_Imie, pr_PESEL FROM pr_Pracownik WHERE pr_Id IN (1)

SELECT ISNULL(SUM(CASE WHEN ecpa_KodPrzerwy='314' THEN 1 ELSE 0 END),0) AS DniChor314,ISNULL(SUM(CASE WHEN ecpa_KodPrzerwy IN ('313','331','3xx') THEN 1 ELSE 0 END),0) AS DniChor313_331,ISNULL(SUM(CASE WHEN ecpa_KodPrzerwy='313' THEN 1 ELSE 0 END),0) AS DniChor313,ISNULL(SUM(CASE WHEN ecpa_KodPrzerwy='331' THEN 1 ELSE 0 END),0) AS DniChor331,ISNULL(SUM(CASE WHEN ecpa_KodPrzerwy='3xx' THEN 1 ELSE 0 END),0) AS DniChor3xx,ISNULL(SUM(CASE WHEN ecpa_KodPrzerwy='311' THEN 1 ELSE 0 END),0) AS DniZasMac,ISNULL(SUM(CASE WHEN ecpa_KodPrzerwy='312' THEN 1 ELSE 0 END),0) AS DniZasOpiek,ISNULL(SUM(CASE WHEN ecpa_KodPrzerwy IN ('321','322') THEN 1 ELSE 0 END),0) AS DniSwRehab FROM ecp_Absencja INNER JOIN ecp__Zapis ON ecp_Id=ecpa_IdZapis AND ecp_RodzajZapisu=1 AND ecp_IdPrac=1

SELECT ecp_Data AS DataOd,ecp_DataDo AS DataDo,ecpa_KodPrzerwy AS KodPrzerwy,ecpa_KodChoroby AS KodChoroby,ISNULL(ecpa_Procent,100) AS Procent FROM ecp_Absencja INNER JOIN ecp__Zapis ON ecp_Id=ecpa_IdZapis AND ecp_RodzajZapisu=1 AND ecp_IdPrac=1 AND ecp_Korekta=1 AND ecp_KorektaRozliczWyplata=1 AND ecp_KorektaIdRozliczajacejWyplaty=1 WHERE 1 = 1

SELECT ?=pd_KodEKD FROM pd__Podmiot

SELECT ?=COUNT(pr_Id)FROM (SELECT ISNULL(A.up_IdPracownika, B.pr_Id) AS pr_Id, DniUP, DniUCP FROM (SELECT up_IdPracownika, SUM(DATEDIFF(d, CASE WHEN up_DataOd<1 THEN 1 ELSE up_DataOd END, CASE WHEN up_DataRozwiazania IS NULL THEN CASE WHEN (up_DataDo IS NULL) OR (up_DataDo>1) THEN 1 ELSE up_DataDo END ELSE CASE WHEN (up_DataRozwiazania>1) THEN 1 ELSE up_DataRozwiazania END END)+1) AS DniUP FROM plb_Umowa WHERE (up_CzyNaliczacWyp=1) AND (up_DataOd<=1) AND ((up_DataDo IS NULL) OR (up_DataDo>=1)) AND ((up_DataRozwiazania IS NULL) OR (up_DataRozwiazania>=1)) GROUP BY up_IdPracownika) AS A FULL JOIN (SELECT pr_Id, SUM(DATEDIFF(d, DataOd, DataDo)+1) AS DniUCP FROM fnBrevIWAOkresyUCP(1, 1) GROUP BY pr_Id) AS B ON A.up_IdPracownika=B.pr_Id) AS C LEFT JOIN (SELECT ecp_IdPrac, SUM(DATEDIFF(d, CASE WHEN ecp_Data<1 THEN 1 ELSE ecp_Data END, CASE WHEN ecp_DataDo>1 THEN 1 ELSE ecp_DataDo END)+1) AS DniAbsUP FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecpa_IdZapis=ecp_Id WHERE ecp_Data<=1 AND ecp_DataDo>=1 AND ecp_RodzajZapisu=1 AND ecpa_Rodzaj IN (2,3,4,13) GROUP BY ecp_IdPrac) AS D ON C.pr_Id=D.ecp_IdPrac LEFT JOIN (SELECT ecp_IdPrac, SUM(DATEDIFF(d, CASE WHEN ecp_Data<1 THEN 1 ELSE ecp_Data END, CASE WHEN ecp_DataDo>1 THEN 1 ELSE ecp_DataDo END)+1) AS DniAbsUCP FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecpa_IdZapis=ecp_Id WHERE ecp_Data<=1 AND ecp_DataDo>=1 AND ecp_RodzajZapisu=2 AND ecpa_Rodzaj=2 GROUP BY ecp_IdPrac) AS E ON C.pr_Id=E.ecp_IdPrac WHERE (ISNULL(DniUP,0)-ISNULL(DniAbsUP,0)>0) OR (ISNULL(DniUCP,0)-ISNULL(DniAbsUCP,0)>0)

SELECT ?=COUNT(1) FROM pd_Wspolnik WHERE pw_Aktywny=1

SELECT ecp_Id, up_Id, ucp_Id, pr_Nazwisko+' '+pr_Imie AS Pracownik, pr_PESEL, ecp_RodzajZapisu, ISNULL(up_Numer, ucp_Numer) AS NrUmowy, CASE WHEN ecp_Data>ecpb_Od THEN ecp_Data ELSE ecpb_Od END AS DataOd, CASE WHEN ecp_DataDo<ecpb_Do THEN ecp_DataDo ELSE ecpb_Do END AS DataDo, oa_Nazwa, ecpa_KodChoroby, ecpa_NrZwolnienia FROM ecp__Zapis LEFT JOIN pr_Pracownik ON ecp_IdPrac=pr_Id LEFT JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis LEFT JOIN sl_OpisAbsencji ON ecpa_OpisAbsencji=oa_Id LEFT JOIN (SELECT ecpb_Id, ecpb_IdPrac, ecpb_Od, ecpb_Do, up_Id, up_Numer, ucp_Id, ucp_Numer FROM ecp_Blokada LEFT JOIN plb_Wyplata ON ecpb_RodzajObiektu=0 AND ecpb_IdObiektu=wyp_Id LEFT JOIN plb_RachunekDoUmowyCP ON ecpb_RodzajObiektu=1 AND ecpb_IdObiektu=ru_Id LEFT JOIN plb_Umowa ON wyp_IdUmowy=up_Id LEFT JOIN plb_UmowaCP ON ru_IdUmowy=ucp_Id) AS A ON pr_Id=A.ecpb_IdPrac AND ecp_Data<=A.ecpb_Do AND ecp_DataDo>=A.ecpb_Od WHERE ecp_RodzajZapisu IN (1,2) AND ecpa_Wypadek=1 AND YEAR(ecpb_Od)=1 ORDER BY pr_Id, ecp_RodzajZapisu, DataOd

SELECT * FROM pd__Podmiot INNER JOIN adr__Ewid ON pd_Id=adr_IdObiektu WHERE 8=adr_TypAdresu

SELECT * FROM pd_Wspolnik INNER JOIN adr__Ewid ON pw_Id=adr_IdObiektu WHERE 6=adr_TypAdresu

SELECT pr_Id, pr_Nazwisko AS Nazwisko, pr_Imie AS Imie, pr_PESEL AS Pesel, pr_PrawoDoEmer AS PrawoDoEmer, pr_StopienNiepelnosprawnosci AS StopienNiepelnosprawnosci, up_TytulUbezp AS TytulUbezp, up_GenerowanyRaport AS Raport, SUM(wyp_PodstUbZdr) AS PodstZdr, SUM(wyp_PodstUbEmerRent) AS PodstEmRe, MAX(CASE WHEN wyp_PodstUbEmerRentPrzekroczona=1 THEN 1 ELSE 0 END) AS PodstUbEmerRentPrzekroczona, SUM(wyp_PodstUbChorWyp) AS PodstChWy, SUM(wyp_UbezpZdrowotne+wyp_UbezpZdrowotne2) AS Zdr, SUM(wyp_ZusEmer1Prac+wyp_ZusEmer2Prac) AS EmerPrac,	SUM(wyp_ZusRentPrac) AS RentPrac, SUM(wyp_ZusChorPrac) AS ChorPrac, SUM(wyp_ZusEmer1Firma) AS EmerFirma, SUM(wyp_ZusRentFirma) AS RentFirma, SUM(wyp_ZusWypFirma) AS WypFirma, SUM(wyp_NeZasilekRodzinny) AS ZasilekRodz, SUM(wyp_NeZasilekWychowawczy) AS ZasilekWych, SUM(wyp_NeZasilekPielegnacyjny) AS ZasilekPiel, Cast(0 AS int) AS ZasilekRodzOsoby, Cast(0 AS int) AS ZasilekPielOsoby, up_EtatLicznik AS EtatLicznik, up_EtatMianownik AS EtatMianownik FROM  pl_Wyplata INNER JOIN pl_UmowaOPrace ON wyp_IdUmowy=up_Id INNER JOIN pl_ListaPlac ON wyp_IdListyPlac=lp_Id INNER JOIN pr_Pracownik ON up_IdPracownika=pr_Id WHERE DateDiff( month, lp_Data, 1 )=0 GROUP BY pr_Id, pr_Nazwisko, pr_Imie, pr_PESEL, pr_PrawoDoEmer, pr_StopienNiepelnosprawnosci, up_TytulUbezp, up_GenerowanyRaport, up_EtatLicznik, up_EtatMianownik

SELECT pr_Id, pr_Nazwisko AS Nazwisko, pr_Imie AS Imie, pr_PESEL AS Pesel, pr_PrawoDoEmer AS PrawoDoEmer, pr_StopienNiepelnosprawnosci AS StopienNiepelnosprawnosci, ucp_TytulUbezp AS TytulUbezp, ucp_GenerowanyRaport AS Raport, SUM(ru_KwotaBrutto) AS PodstZdr, SUM(ru_PodstUbEmerRent) AS PodstEmRe, MAX(CASE WHEN ru_PodstUbEmerRentPrzekroczona=1 THEN 1 ELSE 0 END) AS PodstUbEmerRentPrzekroczona, SUM(ru_Kwota) AS PodstChWy, SUM(ru_UbezpZdrowotne+ru_UbezpZdrowotne2) AS Zdr, SUM(ru_ZusEmer1Prac+ru_ZusEmer2Prac) AS EmerPrac, SUM(ru_ZusRentPrac) AS RentPrac, SUM(ru_ZusChorPrac) AS ChorPrac, SUM(ru_ZusEmer1Firma) AS EmerFirma, SUM(ru_ZusRentFirma) AS RentFirma, SUM(ru_ZusWypFirma) AS WypFirma, Cast(0 AS money) AS ZasilekRodz, Cast(0 AS money) AS ZasilekWych, Cast(0 AS money) AS ZasilekPiel, Cast(0 AS int) AS ZasilekRodzOsoby, Cast(0 AS int) AS ZasilekPielOsoby, Cast(NULL AS int) AS EtatLicznik, Cast(NULL AS int) AS EtatMianownik FROM  pl_RachunekDoUmowyCP INNER JOIN pl_UmowaCP ON ru_IdUmowy=ucp_Id INNER JOIN pr_Pracownik ON ucp_IdPracownika=pr_Id WHERE DateDiff( month, ru_DataWystawienia, 1 )=0 GROUP BY pr_Id, pr_Nazwisko, pr_Imie, pr_PESEL, pr_PrawoDoEmer, pr_StopienNiepelnosprawnosci, ucp_TytulUbezp, ucp_GenerowanyRaport

SELECT pw_Id, pw_Nazwisko AS Nazwisko, pw_Imie AS Imie, pw_PESEL AS Pesel, pw_PrawoDoEmer AS PrawoDoEmer, pw_StopienNiepelnosprawnosci AS StopienNiepelnosprawnosci, pw_TytulUbezpieczenia AS TytulUbezp, pw_GenDeklaracja AS Raport, pw_Aktywny, pw_SklUbezpEm_Koszty, pw_SklUbezpRent_Koszty, pw_SklUbezpChor_Koszty, pw_SklUbezpWyp_Koszty, pw_SklUbezpZdr_Koszty, pw_SklUbezpEm_Pit5, pw_SklUbezpRent_Pit5, pw_SklUbezpChor_Pit5, pw_SklUbezpWyp_Pit5, pw_SklUbezpZdr_Pit5, Cast(0 AS money) AS PodstUbEmerRentPrzekroczona, pw_PodstawaSpolIndywidualna, pw_PodstawaZdrIndywidualna, Cast(0 AS money) AS PodstZdr, pw_ZasRodzLiczbaOsob AS ZasilekRodzOsoby, pw_ZasRodzKwota AS ZasilekRodz, pw_ZasPielegLiczbaOsob AS ZasilekPielOsoby, pw_ZasPielegKwota AS ZasilekPiel, pw_ZasWychKwota AS ZasilekWych, Cast(0 AS money) AS PodstEmRe, Cast(0 AS money) AS PodstChWy, Cast(NULL AS money) AS EmerPrac, Cast(NULL AS money) AS RentPrac, Cast(NULL AS money) AS ChorPrac, Cast(NULL AS money) AS WypFirma, Cast(0 AS money) AS EmerFirma, Cast(0 AS money) AS RentFirma, Cast(0 AS money) AS Zdr, Cast(NULL AS int) AS EtatLicznik, Cast(NULL AS int) AS EtatMianownik FROM pd_Wspolnik WHERE pw_Aktywny=1

SELECT CASE WHEN ecp_Data<1 THEN 1 ELSE ecp_Data END AS DataOd,CASE WHEN ecp_DataDo>1 THEN 1 ELSE ecp_DataDo END AS DataDo,ecpa_KodPrzerwy AS KodPrzerwy,ecpa_KodChoroby AS KodChoroby,ISNULL(ecpa_Procent,100) AS Procent FROM ecp_Absencja INNER JOIN ecp__Zapis ON ecp_Id=ecpa_IdZapis AND ecp_RodzajZapisu=1 AND ecp_IdPrac=1 AND ecp_Korekta=0 WHERE ecp_Data<=1 AND ecp_DataDo>=1 AND 1 = 1

SELECT CASE WHEN ecp_Data<1 THEN 1 ELSE ecp_Data END AS DataOd,CASE WHEN ecp_DataDo>1 THEN 1 ELSE ecp_DataDo END AS DataDo,ecpa_KodPrzerwy AS KodPrzerwy FROM ecp_Absencja INNER JOIN ecp__Zapis ON ecp_Id=ecpa_IdZapis AND ecp_RodzajZapisu=1 AND ecp_IdPrac=1  WHERE (ecp_Data<=1 AND ecp_DataDo>=1 AND (ecpa_KodPrzerwy IN ('121','122','111','152','151') OR ecpa_Rodzaj=1))

SELECT pw_Nazwisko,pw_Imie,pw_DataUrodzenia,pw_Pesel,pw_TypIdentyfikatora,pw_NumerIdentyfikatora FROM pd_Wspolnik INNER JOIN pd__Podmiot ON pd_IdWlasciciela=pw_Id

SELECT pro_PESEL AS PESEL,pro_NIP AS NIP,pro_TypIdentyfikatora AS RodzajDokumentu,pro_DTNr AS NrDokumentu,pro_Nazwisko AS Nazwisko,pro_Imie AS Imie,pro_DataUrodzenia AS DataUrodzenia,pro_Pokrewienstwo AS Pokrewienstwo, pro_NaUtrzymaniuPracownika AS NaUtrzymaniu,pro_GospodarstwoZPracownikiem AS WspolneGospodarstwo,pro_StopienNiepelnosprawnosci AS StopienNiepelnosprawnosci,adr_Kod AS AdrKod,adr_Miejscowosc AS AdrMiejscowosc,gm_Nazwa AS AdrGmina,adr_Ulica AS AdrUlica,adr_NrDomu AS AdrNrDomu,adr_NrLokalu AS AdrNrLokalu,adr_Telefon AS AdrTelefon,adr_Faks AS AdrFaks,  '' AS Obywatelstwo  FROM pr_Rodzina LEFT JOIN adr__Ewid ON adr_IdObiektu=pro_Id AND adr_TypAdresu=1 LEFT JOIN sl_Gmina ON gm_Id=adr_IdGminy WHERE pro_IdPracownika=1

SELECT pr_Id AS IdPracownika,pr_PESEL AS PESEL,pr_NIP AS NIP,pr_TypIdentyfikatora AS RodzajDokumentu,pr_DTNr AS NrDokumentu,pr_Nazwisko AS Nazwisko,pr_Imie AS Imie,pr_DataUrodzenia AS DataUrodzenia,pr_Imie2 AS Imie2,pr_NazwiskoRodowe AS NazwiskoRodowe,pr_Obywatelstwo AS Obywatelstwo,CASE pr_Plec WHEN 1 THEN 'K' WHEN 2 THEN 'M' ELSE '' END AS Plec,pr_KartaPobytuStalego AS KartaStalegoPobytu,pr_KartaPobytuCzasowego AS KartaPobytuCzasowego,pr_PrawoDoEmer AS PrawoDoEmer,pr_StopienNiepelnosprawnosci AS StopienNiepelnosprawnosci,pr_StNiepelnosprawnosciDataOd AS StopienNiepelnosprawnosciOd,pr_StNiepelnosprawnosciDataDo AS StopienNiepelnosprawnosciDo,pr_PokrewienstwoZPracodawca AS PokrewienstwoZPracodawca,pr_GospodarstwoZPracodawca AS GospodarstwoZPracodawca,pr_StopienNiezdolnosciDoPracy AS StopienNiezdolnosciDoPracy,pr_StNiezdolnosciDataOd AS StopienNiezdolnosciDoPracyOd,pr_StNiezdolnosciDataDo AS StopienNiezdolnosciDoPracyDo,pr_Wyksztalcenie AS KodWyksztalcenia,pr_OddzialNFZ AS KodKasyChorych,onfz_Opis AS NazwaKasyChorych,pr_DataPrzystapieniaDoNFZ AS DataKasyChorych,pr_EMail AS EMail,pr_UzywajAdresZameldowania AS AdresZameldowania,pr_UzywajAdresKorespondencyjny AdresKorespondencyjny,adres.adr_Kod AS AdrKod,adres.adr_Miejscowosc AS AdrMiejscowosc,adresGmina.gm_Nazwa AS AdrGmina,adres.adr_Ulica AS AdrUlica,adres.adr_NrDomu AS AdrNrDomu,adres.adr_NrLokalu AS AdrNrLokalu,adres.adr_Telefon AS AdrTelefon,adres.adr_Faks AS AdrFaks,adrZameld.adr_Kod AS AdrZameldKod,adrZameld.adr_Miejscowosc AS AdrZameldMiejscowosc,adrZameldGmina.gm_Nazwa AS AdrZameldGmina,adrZameld.adr_Ulica AS AdrZameldUlica,adrZameld.adr_NrDomu AS AdrZameldNrDomu,adrZameld.adr_NrLokalu AS AdrZameldNrLokalu,adrZameld.adr_Telefon AS AdrZameldTelefon,adrZameld.adr_Faks AS AdrZameldFaks,adrKoresp.adr_Kod AS AdrKorespKod,adrKoresp.adr_Miejscowosc AS AdrKorespMiejscowosc,adrKoresp.adr_Ulica AS AdrKorespUlica,adrKoresp.adr_NrDomu AS AdrKorespNrDomu,adrKoresp.adr_NrLokalu AS AdrKorespNrLokalu,adrKoresp.adr_Skrytka AS AdrKorespSkrytka,adrKoresp.adr_Telefon AS AdrKorespTelefon,adrKoresp.adr_Faks AS AdrKorespFaks

SELECT pr_PESEL AS PESEL,  pr_NIP AS NIP,  pr_TypIdentyfikatora AS RodzajDokumentu,  pr_DTNr AS NrDokumentu,  pr_Nazwisko AS Nazwisko,  pr_Imie AS Imie,  pr_DataUrodzenia AS DataUrodzenia,  pr_Obywatelstwo AS Obywatelstwo  FROM pr_Pracownik WHERE pr_Id = 1

SELECT pr_PESEL AS PESEL, pr_NIP AS NIP, pr_TypIdentyfikatora AS RodzajDokumentu, pr_DTNr AS NrDokumentu, pr_Nazwisko AS Nazwisko, pr_Imie AS Imie, pr_DataUrodzenia AS DataUrodzenia, pr_PrawoDoEmer AS PrawoDoEmer, pr_StopienNiepelnosprawnosci AS StopienNiepelnosprawnosci, pr_Obywatelstwo AS Obywatelstwo, up_TytulUbezp AS TytulUbezp, CASE WHEN YEAR(CASE WHEN udz_DataOd<uk_DataOd THEN uk_DataOd ELSE udz_DataOd END)<1 THEN 1 ELSE CASE WHEN udz_DataOd<uk_DataOd THEN uk_DataOd ELSE udz_DataOd END END AS PracaOd, CASE WHEN ((CASE WHEN (CASE WHEN udz_DataDo IS NULL THEN uk_DataDo ELSE CASE WHEN uk_DataDo IS NULL THEN udz_DataDo ELSE CASE WHEN udz_DataDo<uk_DataDo THEN udz_DataDo ELSE uk_DataDo END END END) IS NULL THEN CASE WHEN up_DataRozwiazania IS NULL THEN up_DataDo ELSE up_DataRozwiazania END ELSE (CASE WHEN udz_DataDo IS NULL THEN uk_DataDo ELSE CASE WHEN uk_DataDo IS NULL THEN udz_DataDo ELSE CASE WHEN udz_DataDo<uk_DataDo THEN udz_DataDo ELSE uk_DataDo END END END) END) IS NULL) OR (YEAR(CASE WHEN (CASE WHEN udz_DataDo IS NULL THEN uk_DataDo ELSE CASE WHEN uk_DataDo IS NULL THEN udz_DataDo ELSE CASE WHEN udz_DataDo<uk_DataDo THEN udz_DataDo ELSE uk_DataDo END END END) IS NULL THEN CASE WHEN up_DataRozwiazania IS NULL THEN up_DataDo ELSE up_DataRozwiazania END ELSE (CASE WHEN udz_DataDo IS NULL THEN uk_DataDo ELSE CASE WHEN uk_DataDo IS NULL THEN udz_DataDo ELSE CASE WHEN udz_DataDo<uk_DataDo THEN udz_DataDo ELSE uk_DataDo END END END) END)>1) THEN 1 ELSE CASE WHEN (CASE WHEN udz_DataDo IS NULL THEN uk_DataDo ELSE CASE WHEN uk_DataDo IS NULL THEN udz_DataDo ELSE CASE WHEN udz_DataDo<uk_DataDo THEN udz_DataDo ELSE uk_DataDo END END END) IS NULL THEN CASE WHEN up_DataRozwiazania IS NULL THEN up_DataDo ELSE up_DataRozwiazania END ELSE (CASE WHEN udz_DataDo IS NULL THEN uk_DataDo ELSE CASE WHEN uk_DataDo IS NULL THEN udz_DataDo ELSE CASE WHEN udz_DataDo<uk_DataDo THEN udz_DataDo ELSE uk_DataDo END END END) END END AS PracaDo, pch_Kod AS PracaKod, uk_WymiarLicznik AS EtatLicznik, uk_WymiarMianownik AS EtatMianownik FROM plb_UmowaDzialStanowisko INNER JOIN plb_Umowa ON udz_IdUmowy=up_Id INNER JOIN pr_Pracownik ON up_IdPracownika=pr_Id LEFT JOIN sl_PracaSzczegolnyCharakter ON udz_IdKoduPracyWSzczChar=pch_Id LEFT JOIN plb_UmowaKalendarz ON (up_Id=uk_IdUmowy) AND ((udz_DataDo IS NULL) OR (uk_DataOd<=udz_DataDo)) AND ((uk_DataDo IS NULL) OR (uk_DataDo>=udz_DataOd)) WHERE (udz_IdKoduPracyWSzczChar IS NOT NULL) AND (YEAR(udz_DataOd)<=1) AND ((udz_DataDo IS NULL) OR (YEAR(udz_DataDo)>=1)) AND ((up_DataDo IS NULL) OR (YEAR(up_DataDo)>=1)) AND ((up_DataRozwiazania IS NULL) OR (YEAR(up_DataRozwiazania)>=1)) AND (pr_Id=1) ORDER BY udz_DataOd

SELECT SUM(CASE WHEN up_CzyNaliczacEmer=1 THEN wyp_PodstUbEmerRent ELSE 0 END) AS PodstEm,SUM(CASE WHEN up_CzyNaliczacRent=1 THEN wyp_PodstUbEmerRent ELSE 0 END) AS PodstRe,SUM(CASE WHEN up_CzyNaliczacChor=1 THEN wyp_PodstUbChorWyp ELSE 0 END) AS PodstCh,SUM(CASE WHEN up_CzyNaliczacWyp=1 THEN wyp_PodstUbChorWyp ELSE 0 END) AS PodstWy,SUM(CASE WHEN up_CzyNaliczacZdr=1 THEN wyp_PodstUbZdr ELSE 0 END) AS PodstZdr,COUNT(*) AS licznik FROM plb_Wyplata INNER JOIN plb_Umowa ON up_Id=wyp_IdUmowy AND up_IdPracownika=1 AND up_TytulUbezp='x' AND up_GenerowanyRaport=1 INNER JOIN plb_ListaPlac ON lp_Id=wyp_IdListyPlac AND DATEDIFF(month,lp_DataWyplaty,1)=0

SELECT SUM(CASE WHEN ucp_SkladkaUbezpEm=1 THEN ru_PodstUbEmerRent ELSE 0 END) AS PodstEm,SUM(CASE WHEN ucp_SkladkaUbezpRe=1 THEN ru_PodstUbEmerRent ELSE 0 END) AS PodstRe,SUM(CASE WHEN ucp_SkladkaUbezpChor=1 THEN ru_PodstUbChorWyp ELSE 0 END) AS PodstCh,SUM(CASE WHEN ucp_SkladkaUbezpWyp=1 THEN ru_PodstUbWyp ELSE 0 END) AS PodstWy,SUM(CASE WHEN ucp_SkladkaUbezpZdr=1 THEN ru_BruttoMale ELSE 0 END) AS PodstZdr,COUNT(*) AS licznik FROM plb_RachunekDoUmowyCP INNER JOIN plb_UmowaCP ON ucp_Id=ru_IdUmowy AND ucp_IdPracownika=1 AND ucp_ZUSTytulUbezpieczenia='x' AND ucp_GenerowanaDeklaracjaZUS=1 WHERE DATEDIFF(month,ru_DataWystawienia,1)=0

SELECT  ISNULL(SUM(1),0) AS dni,  MIN(ecp_Data) AS dataOd,  MAX(ecp_DataDo) AS dataDo  FROM ecp_Absencja  INNER JOIN ecp__Zapis  ON ecpa_IdZapis = ecp_Id  AND ecpa_Rodzaj = 1  AND ecp_IdPrac = 1  AND ecp_Data <= 1 AND ecp_DataDo >= 1

SELECT dzn_Id FROM dekz__Naliczenie WHERE DATEDIFF(month,dzn_Miesiac,1)=0 AND dzn_Typ=1

SELECT * FROM pd_WspolnikSkladka WHERE pws_Miesiac=1 AND pws_Rok=1

SELECT * FROM pd_Wspolnik WHERE pw_Aktywny=1 AND (pw_GenDeklaracja=1 OR pw_GenDeklaracja=1 OR pw_GenDeklaracja=1)

SELECT SUM(wyp_Fp) AS FP,SUM(wyp_FGSP) AS FGSP,SUM(wyp_FEP) AS FEP FROM plb_Wyplata INNER JOIN plb_ListaPlac ON lp_Id=wyp_IdListyPlac AND DATEDIFF(month,lp_DataWyplaty,1)=0 UNION ALL SELECT SUM(ru_FP) AS FP,SUM(ru_FGSP) AS FGSP,SUM(ru_FEP) AS FEP FROM plb_RachunekDoUmowyCP WHERE DATEDIFF(month,ru_DataWystawienia,1)=0

SELECT SUM(wyp_Fp) AS FP,SUM(wyp_FGSP) AS FGSP,CAST(0 AS money) AS FEP FROM pl_Wyplata INNER JOIN pl_ListaPlac ON lp_Id=wyp_IdListyPlac AND DATEDIFF(month,lp_DataWyplaty,1)=0 UNION ALL SELECT SUM(ru_FP),SUM(ru_FGSP),CAST(0 AS money) AS FEP FROM pl_RachunekDoUmowyCP WHERE DATEDIFF(month,ru_DataWystawienia,1)=0

SELECT dw_Id, dw_DeklNazwa, dw_Wersja, dw_WersjaOryg, dw_WaznaOd, dw_WaznaDo FROM dekl_Wersja WHERE dw_DeklNazwa='x' AND (dw_Programy&1>0) AND dw_Standardx AND dw_Widocznoscx ORDER BY dw_Wersja DESC

SELECT ?=gp_PrzeliczajSkladkiZUS FROM plb_Parametr

SELECT ?=gp_ZasilkiWyplaca FROM plb_Parametr

SELECT ?=SUM(wyp_BudzetWychPodstEmRe) FROM plb_Wyplata INNER JOIN plb_Umowa ON up_Id=wyp_IdUmowy AND up_IdPracownika=1 AND up_TytulUbezp='x' AND up_GenerowanyRaport=1 INNER JOIN plb_ListaPlac ON lp_Id=wyp_IdListyPlac AND DATEDIFF(month,lp_Miesiac,1)=0

SELECT ?=gp_DzienPrzekazaniaSkladek FROM plb_Parametr

SELECT ?=ISNULL(SUM(1),0) FROM ecp_Absencja INNER JOIN ecp__Zapis ON ecpa_IdZapis=ecp_Id AND ecpa_Rodzaj=1 AND ecp_IdPrac=1 AND ecp_Data<=1 AND ecp_DataDo>=1

SELECT dzo_NrPola,dzo_Pozycja,dzo_Opis,dzo_Uzywane,dzo_Format,dzo_Rozmiar FROM dekz_PozycjaOpis WHERE dzo_RodzajDeklaracji=1

SELECT zst_Id,zst_Nazwa,zst_ProgId FROM vwp_zst__Ewid WHERE zst_ProgId<>'' AND 'x' LIKE zst_ProgId+'%'

SELECT dw_Id FROM dekl_Wersja WHERE dw_DeklNazwa = 'x' AND dw_id IN (1) ORDER BY dw_Wersja DESC

SELECT dw_TypDla, dw_TypOkresu, dw_Standard, dw_Narastajaca,
CASE WHEN dw_Programy=1 AND LEFT(LTRIM(dw_DeklNazwa),9) = 'Intrastat' THEN 1 ELSE 0 END AS DeklIntrastat,
CASE WHEN dw_Programy=1 AND LEFT(LTRIM(dw_DeklNazwa),9) = 'Intrastat' AND RIGHT(LEFT(LTRIM(dw_DeklNazwa),11),1) = 'W' THEN 1 ELSE 0 END AS DeklIntW
FROM dekl_Wersja WHERE dw_Id=1

SELECT pw_Id, pw_Imie, pw_Nazwisko FROM pd_Wspolnik INNER JOIN pd_WspolnikPodatek ON pw_Id=pwr_IdWspolnika    WHERE pwr_Id IN    (SELECT TOP 1 pwr_Id FROM pd_WspolnikPodatek        WHERE (pwr_RokOd Is Null OR pwr_RokOd<=1) AND pwr_IdWspolnika=pw_Id        ORDER BY pwr_RokOd DESC)    AND pwr_Wartosc=1 AND pwr_Platnosc=1

SELECT dw_Id FROM dekl_Wersja     WHERE dw_DeklNazwa='x'      AND dw_WaznaOd <= 1 AND (dw_WaznaDo >= 1 OR dw_WaznaDo is null) order by  dw_WersjaOryg desc

SELECT dw_TypDla, dw_TypOkresu, dw_Standard, dw_Narastajaca FROM dekl_Wersja WHERE dw_Id=1

SELECT dw_WaznaOd, dw_WaznaDo FROM dekl_Wersja WHERE dw_Id=1

SELECT dw_Zalacznik FROM dekl_Wersja WHERE dw_Id=1

SELECT ? = dw_zalacznik FROM dekl_Wersja JOIN dekl__Ewid ON dekl__Ewid.de_idWzorca = dekl_Wersja.dw_Id WHERE de_id = ?

SELECT de_Id, de_Korekta, de_Okres, pr_Imie, pr_Nazwisko, pr_NIP, pr_EMail, dw_DeklNazwa FROM dekl__Ewid LEFT JOIN pr_Pracownik ON (de_TypObiektu=2) AND (de_IdObiektu=pr_Id) LEFT JOIN dekl_Wersja ON de_idWzorca=dw_Id WHERE de_Id IN (1)

SELECT ?=dw_DeklNazwa FROM dekl_Wersja WHERE dw_Id=1

SELECT dw_Id FROM dekl_Wersja WHERE dw_DeklNazwa = 'x'

SELECT TOP 1 dw_DeklNazwa, dw_PrzeliczPolaDeklaracji FROM dekl_Wersja WHERE dw_Id = 1

SELECT dw_Id FROM dekl_Wersja WHERE dw_DeklNazwa='ORD-ZU'

SELECT dw_DeklNazwa, dw_Opis FROM dekl_Wersja WHERE dw_Id = 1

SELECT pr_Nazwisko+' '+pr_Imie+' (PESEL: '+pr_PESEL+')' FROM pr_Pracownik WHERE pr_Id=1

SELECT up_DataOd AS Od, CASE WHEN up_DataRozwiazania IS NOT NULL THEN up_DataRozwiazania ELSE up_DataDo END AS Do FROM plb_Umowa WHERE up_IdPracownika=1 ORDER BY up_DataOd

SELECT * FROM plb_EcpParametr

SELECT ISNULL(adr_Miejscowosc,'') AS Miejscowosc, ISNULL(adr_NIP,'') AS NIP, ISNULL(pd_Regon,'') AS REGON, ISNULL(pw_Pesel,'') AS PESEL, CASE WHEN (LEN(ISNULL(pw_Pesel,''))=0) AND (pw_TypIdentyfikatora IN ('x','x')) THEN pw_NumerIdentyfikatora ELSE '' END AS NrDOLubPaszp FROM pd__Podmiot LEFT JOIN pd_Wspolnik ON pd_IdWlasciciela=pw_Id LEFT JOIN adr__Ewid ON adr_TypAdresu=8

SELECT TOP 1 ISNULL(pr_Nazwisko,'') AS Nazwisko, ISNULL(pr_Imie,'') AS Imie, pr_DataUrodzenia, ISNULL(pr_PESEL,'') AS PESEL, ISNULL(stn_Nazwa,'') AS StNazwa, CASE WHEN CAST(1 AS DATETIME)<CAST('19911115' AS DATETIME) THEN CAST(uk_WymiarLicznik AS VARCHAR)+'/'+CAST(uk_WymiarMianownik AS VARCHAR) ELSE '' END AS Wymiar FROM plb_Umowa LEFT JOIN plb_UmowaDzialStanowisko ON up_Id=udz_IdUmowy LEFT JOIN sl_Stanowisko ON udz_IdStanowiska=stn_Id LEFT JOIN plb_UmowaKalendarz ON up_Id=uk_IdUmowy LEFT JOIN pr_Pracownik ON up_IdPracownika=pr_Id WHERE up_IdPracownika=1 AND up_DataOd<=1 AND ((up_DataDo IS NULL) OR (up_DataDo>=1)) AND ((up_DataRozwiazania IS NULL) OR (up_DataRozwiazania>=1)) ORDER BY udz_DataOd DESC, up_DataOd DESC, uk_DataOd DESC

SELECT YEAR(ru_DataWystawienia) AS Rok,  SUM(CASE   WHEN ((ru_ZUSEmer1Firma + ru_ZUSEmer1Prac + ru_ZUSEmer2Firma + ru_ZUSEmer2Prac <> 0) AND  (ru_ZUSRentFirma + ru_ZUSRentPrac <> 0))  THEN ru_KwotaRachunku  ELSE CAST(0 AS MONEY)  END) AS Stale,  CAST(0 AS MONEY) AS Zmienne,  CAST(0 AS MONEY) AS EkwiwalentZaUrlop,  CAST(0 AS MONEY) AS NiezdolnoscDoPracy  FROM plb_RachunekDoUmowyCP  LEFT JOIN plb_UmowaCP ON ucp_Id = ru_IdUmowy  WHERE (ucp_IdPracownika = 1 AND  (x_Kolumna IS NULL OR ru_DataWystawienia >= 1) AND   (x_Kolumna IS NULL OR ru_DataWystawienia <= 1))  GROUP BY YEAR(ru_DataWystawienia)

SELECT YEAR(lp_Miesiac) AS Rok, SUM(CASE WHEN (sp_Typ=16) OR ((sp_DoPodstEmRe=1) AND (sp_PlatnyPrzez=0) AND (sp_Zmiennosc=0)) THEN wyps_WartoscFin ELSE 0 END) AS Stale, SUM(CASE WHEN (sp_DoPodstEmRe=1) AND (sp_PlatnyPrzez=0) AND (sp_Zmiennosc=1) AND (sp_Typ NOT IN (16,19)) THEN wyps_WartoscFin ELSE 0 END) AS Zmienne, SUM(CASE WHEN (sp_Typ=19) THEN wyps_WartoscFin ELSE 0 END) AS EkwiwalentZaUrlop, SUM(CASE WHEN (sp_Typ IN (4,5,12,13,14,15,23)) OR (sp_Id IN (50,51,52,53,54,55,56,57,58,59,64,65,66)) THEN wyps_WartoscFin ELSE 0 END) AS NiezdolnoscDoPracy FROM plb_WyplataSkladnik INNER JOIN plb_Wyplata ON wyps_IdWyplaty=wyp_Id INNER JOIN plb_ListaPlac ON (wyp_IdListyPlac=lp_Id) INNER JOIN plb_Umowa ON (wyp_IdUmowy=up_Id) AND (up_IdPracownika=1) AND (up_DataOd<=1) AND ((up_DataDo IS NULL) OR (up_DataDo>=1)) AND ((up_DataRozwiazania IS NULL) OR (up_DataRozwiazania>=1)) INNER JOIN plb_Skladnik ON wyps_IdSkladnika=sp_Id GROUP BY YEAR(lp_Miesiac)

SELECT CASE WHEN MIN(ecpb_Od)<1 THEN 1 ELSE MIN(ecpb_Od) END AS Od, CASE WHEN MAX(ecpb_Do)>1 THEN 1 ELSE MAX(ecpb_Do) END AS Do FROM ecp_Blokada WHERE ecpb_IdPrac=1 AND (ecpb_Od<=1) AND (ecpb_Do>=1)

SELECT CASE WHEN ecp_Data<'19950301' THEN '19950301' ELSE ecp_Data END AS Od, ecp_DataDo AS Do FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE (ecp_IdPrac=1) AND (ecp_RodzajZapisu=1) AND (ecp_Data<=1) AND (ecp_DataDo>=1) AND (ecp_DataDo>'19950228') AND (ecpa_KodPrzerwy='331') ORDER BY ecp_Data

SELECT CASE WHEN ecp_Data<'19911115' THEN '19911115' ELSE ecp_Data END AS Od, ecp_DataDo AS Do FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE (ecp_IdPrac=1) AND (ecp_RodzajZapisu=1) AND (ecp_Data<=1) AND (ecp_DataDo>=1) AND (ecp_DataDo>'19911114') AND (ecpa_KodPrzerwy IN ('313', '314')) ORDER BY ecp_Data

SELECT ecp_Data AS Od, ecp_DataDo AS Do FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE (ecp_IdPrac=1) AND (ecp_RodzajZapisu=1) AND (ecp_Data<=1) AND (ecp_DataDo>=1) AND (ecpa_KodPrzerwy='312') ORDER BY ecp_Data

SELECT ecp_Data AS Od, ecp_DataDo AS Do FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE (ecp_IdPrac=1) AND (ecp_RodzajZapisu=1) AND (ecp_Data<=1) AND (ecp_DataDo>=1) AND (ecpa_KodPrzerwy IN ('321','322')) ORDER BY ecp_Data

SELECT ecp_Data AS Od, ecp_DataDo AS Do FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE (ecp_IdPrac=1) AND (ecp_RodzajZapisu=1) AND (ecp_Data<=1) AND (ecp_DataDo>=1) AND (ecpa_Rodzaj=4) ORDER BY ecp_Data

SELECT ecp_Data AS Od, ecp_DataDo AS Do FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE (ecp_IdPrac=1) AND (ecp_RodzajZapisu=1) AND (ecp_Data<=1) AND (ecp_DataDo>=1) AND (ecpa_Rodzaj=3) ORDER BY ecp_Data

SELECT CASE WHEN ecp_Data<1 THEN 1 ELSE ecp_Data END AS ecp_Data,CASE WHEN ecp_DataDo>1 THEN 1 ELSE ecp_DataDo END AS ecp_DataDo,ecpa_KodChoroby,ecpa_NrZwolnienia,ecpa_Rodzaj,ISNULL(ecpa_Procent,100) AS ecpa_Procent,ecpa_Wypadek,ecpa_KodPrzerwy FROM ecp__Zapis inner join ecp_Absencja on ecp_Id = ecpa_IdZapis AND ecpa_Rodzaj IN (0,2,8) WHERE ecp_IdPrac = 1 AND ecp_Data<=1 AND ecp_DataDo>=1 ORDER BY ecp_Data

SELECT lp_Id, lp_Miesiac, lp_DataWyplaty, up_IdPracownika, wyp_LiczbaDniZasChorobowego, wyp_LiczbaDniWynChorobowego, wyp_PodstChorob, lp_Numer, wyp_PierwDzienZasChor, wyp_McPodstChorOd, wyp_McPodstChorDo, wyp_PodstChorob30, up_DataOd AS DataOd, CASE WHEN up_Rozwiazana=1 THEN up_DataRozwiazania ELSE up_DataDo END AS DataDo FROM plb_Wyplata INNER JOIN plb_ListaPlac ON wyp_IdListyPlac = lp_Id INNER JOIN plb_Umowa ON wyp_IdUmowy = up_Id WHERE up_IdPracownika = 1 AND wyp_RozliczaECP = 1 AND lp_Miesiac <= 1 AND lp_Miesiac >= 1 AND up_DataOd <= 1 AND (((up_Rozwiazana=1) AND (up_DataRozwiazania>=1)) OR ((up_Rozwiazana=0) AND ((up_DataDo IS NULL) OR (up_DataDo >= 1))))

select pr_Nazwisko,pr_Imie,pr_Id from plb_Wyplata inner join plb_ListaPlac ON lp_Id = wyp_IdListyPlac inner join plb_Umowa on up_Id = wyp_IdUmowy inner join pr_Pracownik on pr_Id = up_IdPracownika where lp_Id = 1 order by pr_Nazwisko,pr_Imie

SELECT ecp_Data,ecp_DataDo,ecpa_KodChoroby,ecpa_NrZwolnienia,ecpa_Rodzaj,ecpa_Procent,ecpa_Wypadek FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecp_IdPrac=1 AND ecpa_Rodzaj IN (1,1,1) ORDER BY ecp_Data,ecp_DataDo,ecpa_Rodzaj,ecpa_Procent,ecpa_KodChoroby,ecpa_NrZwolnienia,ecpa_Wypadek

SELECT pr_Nazwisko, pr_Imie, pr_Imie2, pr_Pesel, pr_Nip, pr_DTNr FROM pr_Pracownik WHERE pr_Id = 1

SELECT up_DataOd AS Od, CASE WHEN up_Rozwiazana=1 THEN up_DataRozwiazania ELSE up_DataDo END AS Do FROM plb_Umowa WHERE up_IdPracownika=1 AND up_DataOd<=1 ORDER BY up_DataOd DESC

SELECT uk_DataOd AS Od, CASE WHEN uk_DataDo IS NULL THEN CASE WHEN up_DataRozwiazania IS NULL THEN up_DataDo ELSE up_DataRozwiazania END ELSE uk_DataDo END AS Do, uk_WymiarLicznik AS WymiarLicznik, uk_WymiarMianownik AS WymiarMianownik FROM plb_Umowa INNER JOIN plb_UmowaKalendarz ON up_Id=uk_IdUmowy WHERE up_IdPracownika=1 AND uk_DataOd<=1 ORDER BY uk_DataOd DESC

SELECT ?=gp_McPierwszejWyplaty FROM plb_Parametr

SELECT MIN(ecp_Data) AS Od, MAX(CASE WHEN ecp_DataDo>1 THEN 1 ELSE ecp_DataDo END) AS Do FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecpa_Rodzaj IN (1,1,1) AND ecp_IdPrac=1 AND ecp_Data<=1 AND ecp_Data>=1 GROUP BY MONTH(ecp_Data), YEAR(ecp_Data) ORDER BY YEAR(ecp_Data) DESC, MONTH(ecp_Data) DESC

SELECT up_Id, up_DataOd AS DataOd, CASE WHEN up_Rozwiazana=1 THEN up_DataRozwiazania ELSE up_DataDo END AS DataDo FROM plb_Umowa INNER JOIN plb_UmowaKalendarz ON uk_IdUmowy=up_Id WHERE up_IdPracownika=1 AND uk_DataOd<=1 AND ((uk_DataDo IS NULL) OR (uk_DataDo>1)) ORDER BY up_DataOd DESC

SELECT 1 FROM plb_Umowa WHERE up_IdPracownika=1 AND up_DataOd=DATEADD(d,1,1)

SELECT up_DataOd, CASE WHEN up_Rozwiazana=1 THEN up_DataRozwiazania ELSE up_DataDo END AS DataDo FROM plb_Umowa INNER JOIN plb_UmowaKalendarz ON uk_IdUmowy=up_Id WHERE up_IdPracownika=1 AND uk_DataOd<=1 ORDER BY uk_DataOd DESC

SELECT ecp_Data,ecp_DataDo,ecpa_KodPrzerwy FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecp_IdPrac=1 AND ecpa_Rodzaj=1 AND ecp_Data>=1 AND ecp_DataDo<=1 ORDER BY ecp_Data, ecp_DataDo

SELECT DISTINCT lp_Id,lp_Miesiac,lp_DataWyplaty,wyp_PodstChorob,lp_Numer FROM plb_Wyplata INNER JOIN plb_ListaPlac ON wyp_IdListyPlac = lp_Id INNER JOIN plb_Umowa ON wyp_IdUmowy = up_Id AND up_DataOd<=1 AND (up_Rodzaj=1 OR up_DataDo IS NULL OR up_DataDo>=1) AND (up_Rozwiazana=0 OR up_DataRozwiazania IS NULL OR up_DataRozwiazania>=1) WHERE up_IdPracownika = 1 AND wyp_RozliczaECP = 1 AND lp_Miesiac <= 1 AND lp_Miesiac >= 1

SELECT adr_NIP FROM adr__Ewid WHERE adr_TypAdresu = 8

SELECT pw_Pesel, pw_NumerIdentyfikatora FROM pd_Wspolnik INNER JOIN pd__Podmiot ON pw_Id = pd_IdWlasciciela

SELECT adr_Adres+', '+adr_Kod+' '+adr_Miejscowosc FROM adr__Ewid WHERE adr_IdObiektu = 1 AND adr_TypAdresu = 3

SELECT rb_Numer FROM rb__RachBankowy WHERE rb_Status<>'U' AND rb_Podstawowy=1 AND rb_TypObiektu=1 AND rb_IdObiektu=1

SELECT ?=MAX(ecp_DataDo) FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecp_IdPrac=1 AND ecpa_Rodzaj=0 AND ecpa_KodPrzerwy='331' AND ecp_Data>=1 AND ecp_DataDo<=1

SELECT ecp_Data, ecp_DataDo, ecpa_KodChoroby FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecp_IdPrac=1 AND ecpa_Rodzaj=0 AND ecpa_KodPrzerwy='331' AND ecp_DataDo<=1 ORDER BY ecp_Data

SELECT ecp_Data, ecp_DataDo, ecpa_KodPrzerwy FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecpa_Rodzaj=1 AND ecp_IdPrac=1 AND ecp_Data<1 AND ecp_DataDo>=1 ORDER BY ecp_Data

SELECT mag_Id, mag_Symbol + ' ' + mag_Nazwa as mag_Nazwa FROM sl_magazyn WHERE mag_Id = 1

SELECT mag_Id, mag_Symbol + ' ' + mag_Nazwa as mag_Nazwa FROM sl_magazyn WHERE mag_Id=1

SELECT TOP 1 x_Kolumna AS wartosc FROM pd_Wspolnik ORDER BY pw_Id

SELECT TOP 1 x_Kolumna AS wartosc FROM pr_Rodzina WHERE 1 = 1 AND pro_UlgaNaWychowywanieDzieci=1 ORDER BY pro_Id

SELECT COUNT(pro_Id) AS wartosc FROM pr_Rodzina WHERE 1 = 1 AND pro_UlgaNaWychowywanieDzieci=1

SELECT count(*) as Ilosc FROM pd_RokObrotowy WHERE YEAR(robr_DataOd)=1 OR YEAR(robr_DataDo)=1

SELECT count(*) as Ilosc FROM pd_Okres WHERE YEAR(okr_DataOd)=1 AND YEAR(okr_DataDo)=1

SELECT Sum(1) AS Suma  FROM vat__EwidVAT INNER JOIN (sl_StawkaVAT INNER JOIN vat_DaneVAT  ON (sl_StawkaVAT.vat_Id = vat_DaneVAT.dv_IdStawkiVAT) ) ON  vat__EwidVAT.ev_id = vat_DaneVAT.dv_IdEwidVAT  WHERE ev_Rodzaj=1 AND  vat__EwidVAT.ev_MiesiacOdliczVAT>=1 AND  vat__EwidVAT.ev_MiesiacOdliczVAT<=1 AND  (1 = 1)

SELECT Sum(1) AS Suma  FROM vat__EwidVAT INNER JOIN (sl_StawkaVAT INNER JOIN vat_DaneVAT  ON (sl_StawkaVAT.vat_Id = vat_DaneVAT.dv_IdStawkiVAT AND sl_StawkaVAT.vat_Symbol<>'zw') ) ON  vat__EwidVAT.ev_id = vat_DaneVAT.dv_IdEwidVAT  WHERE ev_Rodzaj=1 AND  vat__EwidVAT.ev_MiesiacOdliczVAT>=1 AND  vat__EwidVAT.ev_MiesiacOdliczVAT<=1 AND  (1 = 1)

SELECT Sum(dv_Netto) AS Suma  FROM vat__EwidVAT INNER JOIN (sl_StawkaVAT INNER JOIN vat_DaneVAT  ON (sl_StawkaVAT.vat_Id = vat_DaneVAT.dv_IdStawkiVAT) ) ON  vat__EwidVAT.ev_id = vat_DaneVAT.dv_IdEwidVAT  WHERE ev_Rodzaj=1 AND  vat__EwidVAT.ev_MiesiacOdliczVAT>=1 AND  vat__EwidVAT.ev_MiesiacOdliczVAT<=1 AND  sl_StawkaVAT.vat_Symbol<>'zw'

SELECT vpb_OkresOd, vpb_OkresDo, vpb_WartoscDoDeklaracji FROM vat_ProporcjaBazowa WHERE vpb_OkresOd < 1 AND vpb_OkresDo > 1 ORDER BY vpb_OkresOd

SELECT vpb_OkresOd, vpb_OkresDo, vpb_WartoscDoDeklaracji, vpb_WartoscPreproporcja FROM vat_ProporcjaBazowa WHERE vpb_OkresOd < 1 AND vpb_OkresDo > 1 ORDER BY vpb_OkresOd

SELECT Sum(1 * 1 * 1) AS Suma  FROM vat__EwidVAT INNER JOIN (sl_StawkaVAT INNER JOIN vat_DaneVAT  ON (sl_StawkaVAT.vat_Id = vat_DaneVAT.dv_IdStawkiVAT AND sl_StawkaVAT.vat_Symbol<>'zw') ) ON  vat__EwidVAT.ev_id = vat_DaneVAT.dv_IdEwidVAT  WHERE ev_Rodzaj=1 AND  vat__EwidVAT.ev_MiesiacOdliczVAT>=1 AND  vat__EwidVAT.ev_MiesiacOdliczVAT<=1 AND  (1 = 1)  GROUP BY vat__EwidVAT.ev_id

SELECT vpb_WartoscDoDeklaracji FROM vat_ProporcjaBazowa WHERE vpb_Rok = 1 ORDER BY vpb_OkresOd

SELECT MIN(vat__EwidVAT.ev_MiesiacOdliczVAT) AS PierwszaSprzedaz  FROM vat__EwidVAT INNER JOIN (sl_StawkaVAT INNER JOIN vat_DaneVAT  ON (sl_StawkaVAT.vat_Id = vat_DaneVAT.dv_IdStawkiVAT) ) ON  vat__EwidVAT.ev_id = vat_DaneVAT.dv_IdEwidVAT  WHERE ev_Rodzaj=1 AND  sl_StawkaVAT.vat_Symbol<>'zw'

SELECT MIN(okr_DataOd) AS PierwszyMiesiac FROM pd_Okres

SELECT TOP 1 dp_Wartosc, dp_NrPola FROM dekl_Pole    INNER JOIN dekl__Ewid ON dp_IdDeklaracji=de_Id    INNER JOIN dekl_wersja ON de_IdWzorca=dw_Id   WHERE dp_NrPola=1 AND   IsNull(de_IdObiektu,0)=1 AND DateDiff(month,de_OkresDo,1)=0 AND   dw_DeklNazwa='x' AND dw_Wersja=1   ORDER BY de_Korekta DESC, de_Id DESC

SELECT TOP 1 dp_Wartosc, dp_NrPola FROM dekl_Pole    INNER JOIN dekl__Ewid ON dp_IdDeklaracji=de_Id    INNER JOIN dekl_wersja ON de_IdWzorca=dw_Id   WHERE dp_NrPola=1 AND   IsNull(de_IdObiektu,0)=1 AND DateDiff(month,de_OkresDo,1)=0 AND   dw_DeklNazwa='x' AND dw_Wersja=1 AND dw_Zalacznik=0   ORDER BY de_Korekta DESC, de_Id DESC

SELECT TOP 1 SUM(CAST(dp_Wartosc AS money)) AS dp_Wartosc FROM dekl_Pole    INNER JOIN dekl__Ewid ON dp_IdDeklaracji=de_Id    INNER JOIN dekl_wersja ON de_IdWzorca=dw_Id  WHERE dp_NrPola IN(1) AND    IsNull(de_IdObiektu,0)=1 AND DateDiff(month,de_OkresDo,1)=0 AND   dw_DeklNazwa='x' AND dw_Wersja=1 AND dw_Zalacznik=0   GROUP BY de_Korekta, de_Id   ORDER BY de_Korekta DESC, de_Id DESC

SELECT dw_Id FROM dekl_wersja    WHERE dw_Id=1         AND dw_DeklNazwa='x' AND dw_Wersja=1          AND dw_Zalacznik = 0

SELECT dw_Id FROM dekl_wersja    WHERE dw_Id=1         AND dw_DeklNazwa='x' AND dw_Wersja>=1          AND dw_Zalacznik = 0

SELECT dw_Id FROM dekl_Wersja WHERE dw_DeklNazwa='x' AND dw_Wersja=1

SELECT TOP 1 dw_Wersja FROM dekl__Ewid    INNER JOIN dekl_wersja ON de_IdWzorca=dw_Id    WHERE ( (de_IdObiektu Is Null) OR (de_IdObiektu=1) ) AND DateDiff(month,de_OkresDo,1)=0         AND dw_DeklNazwa='x' AND dw_Zalacznik=0             ORDER BY de_Korekta DESC, de_Id DESC

SELECT de_Id FROM dekl__Ewid    INNER JOIN dekl_wersja ON de_IdWzorca=dw_Id    WHERE ( (de_IdObiektu Is Null) OR (de_IdObiektu=1) ) AND DateDiff(month,de_OkresDo,1)=0         AND dw_DeklNazwa='x' AND dw_Wersja=1

SELECT de_Id
FROM dekl__Ewid E
INNER JOIN dekl_Wersja W
ON E.de_IdWzorca=W.dw_Id
WHERE dw_DeklNazwa='x' AND de_OkresOd >= 1 AND de_OkresDo <= 1 AND de_Id<>1 AND ((de_IdObiektu Is Null) OR (de_IdObiektu=1))

SELECT dw_Id FROM dekl_Wersja WHERE dw_DeklNazwa='x' AND dw_WersjaOryg=1

SELECT SUM (Wartosc) FROM
(
SELECT CAST(dp_Wartosc as money) AS WARTOSC FROM dekl_Pole WHERE dp_Id IN
	(SELECT MAX(dp_Id)
	FROM dekl_Pole
		INNER JOIN dekl__Ewid MAIN ON dp_IdDeklaracji=de_Id
		INNER JOIN dekl_Wersja ON de_IdWzorca=dw_Id
	WHERE dp_NrPola =1 AND IsNull(de_IdObiektu,0)=1 AND YEAR(de_OkresDo) = 1
	AND dw_DeklNazwa='x' AND dw_Wersja=1 AND dw_Zalacznik=0
	GROUP BY
		de_Okres)
) WARTOSCI

SELECT de_OkresDo,de_OkresOd FROM dekl__Ewid WHERE de_Id=1

SELECT MIN(up_DataOd) AS MinDataOd FROM x_Tabela     INNER JOIN plx_Wyplata ON up_id=wyp_IdUmowy     INNER JOIN plx_ListaPlac ON lp_Id=wyp_IdListyPlac  WHERE YEAR(lp_DataWyplaty)='1' AND lp_DataWyplaty>=1 AND up_IdPracownika=1

SELECT MIN(ru_DataWystawienia) AS MinDataOd FROM plx_RachunekDoUmowyCP     INNER JOIN plx_UmowaCP ON ru_IdUmowy=ucp_Id  WHERE YEAR(ru_DataWystawienia)='1' AND ru_DataWystawienia>=1 AND ucp_IdPracownika=1 AND ru_Ryczalt=0

SELECT MIN(ru_DataWystawienia) AS MinDataOd FROM plb_RachunekDoUmowyCP INNER JOIN plb_UmowaCP ON ru_IdUmowy=ucp_Id WHERE YEAR(ru_DataWystawienia)='1' AND ru_DataWystawienia>=1 AND ucp_IdPracownika=1 AND ru_Ryczalt=0AND ucp_NiePomniejszajPodstawyOpodatkowania = 1 AND ru_RodzajPrzychodu in (1)

SELECT de_OkresDo FROM dekl__Ewid WHERE de_Id=1

SELECT de_OkresOd FROM dekl__Ewid WHERE de_Id=1

SELECT MAX(ru_DataWystawienia) AS MaxDataDo FROM plx_RachunekDoUmowyCP     INNER JOIN plx_UmowaCP ON ru_IdUmowy=ucp_Id  WHERE YEAR(ru_DataWystawienia)='1' AND ru_DataWystawienia<=1 AND ucp_IdPracownika=1  AND ru_Ryczalt=0

SELECT MAX(ru_DataWystawienia) AS MaxDataDo FROM plb_RachunekDoUmowyCP INNER JOIN plb_UmowaCP ON ru_IdUmowy=ucp_Id WHERE YEAR(ru_DataWystawienia)='1' AND ru_DataWystawienia<=1 AND ucp_IdPracownika=1  AND ru_Ryczalt=0AND ucp_NiePomniejszajPodstawyOpodatkowania = 1 AND ru_RodzajPrzychodu in (1)

SELECT sfd_Funkcja, sfd_Konto, sfd_Korygujaco FROM sf_Definicja INNER JOIN sf_Pole ON sfd_IdPola = sfp_Id WHERE sfp_IdSprawozdania=1 AND sfd_IdRokuObrotowego=1 AND sfp_Etykieta1='x' AND sfd_Kolumna=1

SELECT IsNull( SUM(przd_Wartosc), 0 ) AS wartosc FROM prz__Przychod INNER JOIN prz_DanePrzychodu ON prz_Id=przd_IdPrzychodu RIGHT JOIN prz__StawkaRyczaltu ON str_Id=przd_IdStawkiRyczaltu WHERE YEAR(prz_DataZdarzenia)=YEAR(1) AND (1 = 1)

SELECT IsNull( SUM(przd_Wartosc), 0 ) AS dprz_Przychod

SELECT  IsNull(SUM(od_Kwota),0) as Wartosc

SELECT TOP 1 str_Wartosc,IsNull(przd_Wartosc,0) AS dprz_Przychod

SELECT str_Wartosc FROM prz__StawkaRyczaltu WHERE str_Aktywna = 1 AND str_Wartosc!=1

SELECT str_Wartosc FROM prz__StawkaRyczaltu WHERE str_Aktywna = 1 AND str_Wartosc != 1

SELECT pw_Id AS Id, pw_OdliczajUlgePodatkowa FROM pd_Wspolnik WHERE pw_Id=1

SELECT TOP 1 dp_NrPola, 1 FROM x_Tabela   WHERE 1 = 1 AND   de_IdObiektu=1 AND DateDiff(month,de_OkresDo,1)=0   ORDER BY dp_NrPola

SELECT de_Id, dw_Wersja, robr_DataOd FROM dekl__Ewid JOIN dekl_Wersja ON de_IdWzorca = dw_Id RIGHT JOIN (SELECT TOP 1 robr_DataOd FROM pd_RokObrotowy WHERE robr_DataOd < 1 ORDER BY robr_DataOd DESC) AS RokObr ON robr_DataOd = de_OkresOd WHERE dw_DeklNazwa = 'x' OR dw_DeklNazwa IS NULL ORDER BY robr_DataOd DESC

SELECT dp_TypWartNal, dp_NrPola, dp_Wartosc FROM dekl_Pole WHERE dp_IdDeklaracji = 1 AND dp_TypWartNal = 0 AND dp_NrPola IN (1, 1, 1)

SELECT kpr_ZakupyWydatki, kpr_DataZdarzenia FROM kpr__Ksiega WHERE YEAR(kpr_DataZdarzenia)=1 AND MONTH(kpr_DataZdarzenia)<=1 AND kpr_Uniewazniony=0 AND kpr_TypObiektu=1 ORDER BY kpr_DataZdarzenia

SELECT kpr_ZakupyWydatki, kpr_DataZdarzenia FROM kpr__Ksiega JOIN rem__Ewid ON kpr_IdObiektu=rem_Id WHERE YEAR(kpr_DataZdarzenia)=1 AND MONTH(kpr_DataZdarzenia)<=1 AND kpr_Uniewazniony=0 AND kpr_TypObiektu=1 AND rem_NaZaliczce=1 ORDER BY kpr_DataZdarzenia

SELECT kpr_ZakupyWydatki, kpr_DataZdarzenia FROM kpr__Ksiega  WHERE YEAR(kpr_DataZdarzenia)=1 AND kpr_DataZdarzenia<=1 AND kpr_Uniewazniony=0 AND kpr_TypObiektu=1 ORDER BY kpr_DataZdarzenia

SELECT kpr_ZakupyWydatki, kpr_DataZdarzenia FROM kpr__Ksiega JOIN rem__Ewid ON kpr_IdObiektu=rem_Id WHERE YEAR(kpr_DataZdarzenia)=1 AND kpr_DataZdarzenia<=1 AND kpr_Uniewazniony=0 AND kpr_TypObiektu=1 AND rem_NaZaliczce=1 ORDER BY kpr_DataZdarzenia

SELECT kpr_ZakupyWydatki, kpr_DataZdarzenia FROM kpr__Ksiega  WHERE YEAR(kpr_DataZdarzenia)=1 AND kpr_DataZdarzenia<1 AND kpr_Uniewazniony=0 AND kpr_TypObiektu=1 ORDER BY kpr_DataZdarzenia

SELECT kpr_ZakupyWydatki, kpr_DataZdarzenia FROM kpr__Ksiega  JOIN rem__Ewid ON kpr_IdObiektu=rem_Id WHERE YEAR(kpr_DataZdarzenia)=1 AND kpr_DataZdarzenia<1 AND kpr_Uniewazniony=0 AND kpr_TypObiektu=1 AND rem_NaZaliczce=1 ORDER BY kpr_DataZdarzenia

SELECT kpr_DataZdarzenia FROM kpr__Ksiega JOIN rem__Ewid ON kpr_IdObiektu=rem_Id WHERE YEAR(kpr_DataZdarzenia)=1 AND kpr_Uniewazniony=0 AND kpr_TypObiektu=1 AND rem_NaZaliczce=1 ORDER BY kpr_DataZdarzenia

SELECT kpr_ZakupyWydatki, kpr_DataZdarzenia, rem_NaZaliczce FROM kpr__Ksiega JOIN rem__Ewid ON kpr_IdObiektu=rem_Id WHERE YEAR(kpr_DataZdarzenia)=1 AND kpr_Uniewazniony=0 AND kpr_TypObiektu=1 ORDER BY kpr_DataZdarzenia

SELECT pw_Id AS Id, pw_SklUbezpZdr_Pit5, pw_PodstawaZdrIndywidualna FROM pd_Wspolnik WHERE pw_Id=1

SELECT pw_Id AS Id, pw_Imie+' '+pw_Nazwisko AS Wspolnik, pw_SklUbezpEm_Pit5, pw_SklUbezpRent_Pit5, pw_SklUbezpChor_Pit5, pw_SklUbezpWyp_Pit5, pw_PodstawaSpolIndywidualna FROM pd_Wspolnik WHERE pw_Id=1

SELECT x_Kolumna FROM pd_Wspolnik WHERE pw_Id=1

SELECT IsNull(SUM(pid_Kwota),0) as Wartosc
FROM pr_InneDochody
WHERE pid_Typ = 1 AND pid_IdPracownika = 1 AND pid_Rok = 1

SELECT IsNull(SUM(IsNull(ru_ZasilekChorobowy,0)+IsNull(ru_ZasilekMacierzynski,0)+IsNull(ru_ZasilekOpiekunczy,0)+IsNull(ru_SwiadczenieRehab,0)),0) as Wartosc
FROM plb_RachunekDoUmowyCP
JOIN plb_UmowaCP ON ru_IdUmowy = ucp_Id
WHERE ru_PIT8C = 1 AND ucp_IdPracownika = 1 AND YEAR(ru_DataWystawienia) = 1

SELECT wyp_Id FROM plb_WyplataSkladnik
INNER JOIN plb_Skladnik ON wyps_IdSkladnika=sp_Id
INNER JOIN plb_Wyplata ON wyps_IdWyplaty=wyp_Id
INNER JOIN plb_ListaPlac ON wyp_IdListyPlac=lp_Id
INNER JOIN plb_Umowa ON wyp_IdUmowy=up_Id
WHERE sp_PrawaAutorskie=1 AND lp_DataWyplaty>=1 AND lp_DataWyplaty<=1 AND up_IdPracownika=1

SELECT CASE WHEN Count = 0 THEN 0 WHEN Count = 1 THEN Stawka ELSE NULL END

SELECT woj_Nazwa FROM sl_Wojewodztwo ORDER BY woj_Nazwa

SELECT dw_widocznosc FROM dekl_wersja WHERE dw_id = 1

SELECT dp_Wartosc FROM dekl_Pole INNER JOIN ( SELECT TOP 1 de_Id, dw_PoleDoDaneAutoryzujace FROM dekl__Ewid INNER JOIN dekl_Wersja ON de_idWzorca = dw_Id WHERE YEAR(de_OkresOd)<=1 AND YEAR(de_OkresDo)>=1 AND de_TypObiektu = 1 AND de_IdObiektu = 1 AND dw_DeklNazwa IN('PIT-28', 'PIT-36', 'PIT-36L', 'PIT-37', 'PIT-40') ORDER BY dw_DeklNazwa ASC, de_Id DESC) AS t1 ON t1.de_Id = dp_IdDeklaracji AND t1.dw_PoleDoDaneAutoryzujace = dp_NrPola

SELECT ?=sus_Opis FROM sl_UrzadSkarbowy
WHERE sus_Kod = ?

SELECT dw_Id, dw_Definicja FROM dekl_Wersja WHERE dw_Id=1

SELECT ?= dw_DeklNazwa+' (za okres: '+de_Okres+')' FROM dekl__ewid JOIN dekl_Wersja ON dekl__Ewid.de_idWzorca=dekl_wersja.dw_Id WHERE dekl__ewid.de_Id=1

SELECT ?= dw_ObslugaPodpDaneAutoryzujace FROM dekl__ewid JOIN dekl_Wersja ON dekl__Ewid.de_idWzorca=dekl_wersja.dw_Id WHERE dekl__ewid.de_Id=1

SELECT qxt_Transformacja FROM qx_Transformacja WHERE qxt_ObiektId = 1 and qxt_RodzajId = 1

SELECT dw_Id,dw_DeklNazwa,dw_Standard
FROM dekl__Ewid
JOIN dekl_Wersja ON de_idWzorca = dw_Id
WHERE de_Id = 1

SELECT TOP 1 dw_Id, dw_TypDla, dw_WersjaOryg, dw_TypOkresu,dw_DeklNazwa  FROM dekl_Wersja     WHERE dw_Id=1

SELECT DISTINCT jpkt_Id, jpkt_Nazwa, jpkt_Kolejnosc FROM jpk_Typ  RIGHT JOIN jpk_PolaNiestandardowe ON jpkt_id = jpkn_Wersja WHERE (jpkt_Programy & 1 > 0)  ORDER BY jpkt_Kolejnosc

SELECT DISTINCT jpkt_Id, jpkt_Nazwa, jpkt_Kolejnosc FROM jpk_Typ WHERE (jpkt_Programy & 1 > 0) ORDER BY jpkt_Kolejnosc

SELECT rb_Id, rb_Numer, rb_Nazwa FROM vwp_rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'N' AND rb_IBAN = 1 ORDER BY rb_Nazwa

SELECT jpk_PlikXml FROM jpk_Plik WHERE jpk_Id = 1

SELECT ?=mag_Nazwa FROM sl_Magazyn WHERE mag_Id = 1

SELECT ?=vatp_ProporcjaBazowaTylkoVAT FROM vat_Parametr

SELECT ISNULL(SUM(kpr_KolPrzychRazem), 0) AS SumaKolumny_9, ISNULL(SUM(kpr_KolZakTowarow) + SUM(kpr_KolZakKosztyUbocz) + SUM(kpr_KolWydRazem), 0) AS SumaKolumn_10_11_15 FROM kpr__Ksiega WHERE kpr_DataZdarzenia >= 1 AND kpr_DataZdarzenia <= 1 AND kpr_Uniewazniony = 0 AND kpr_TypObiektu <> 8

SELECT ?=jpkt_Nazwa, ?=jpkw_NrWersjiOryg FROM jpk_Typ, jpk_Wersja WHERE jpkt_Id =? AND jpkw_Id =?

SELECT x_Kolumna FROM x_Tabela WHERE (x_Kolumna='x') AND (1 = 1  )

SELECT rb_Id, rb_Numer, rb_Nazwa FROM rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'N' AND rb_IBAN = 1 ORDER BY rb_Nazwa

INSERT INTO jpk_Paczka (jpkp_Id, jpkp_IdUrzeduSkarbowego) VALUES (1, 1)

SELECT ? = jpke_Id FROM jpk_WysylkaElektroniczna WHERE jpke_IdPaczki = ?

DELETE FROM jpk_WysylkaElektronicznaLog WHERE jpkel_IdWyslane = 1

DELETE FROM jpk_WysylkaElektroniczna WHERE jpke_Id = 1

DELETE FROM jpk_Paczka WHERE jpkp_Id = 1

SELECT ?=jpkp_Zatwierdzona FROM jpk_Paczka WHERE jpkp_Id=?

UPDATE jpk_Paczka SET jpkp_Zatwierdzona = 1 WHERE jpkp_Id = 1

SELECT jpk_PlikXml, jpk_Nazwa FROM jpk_Plik WHERE jpk_Id = 1

SELECT ?=is_Id FROM is__Instytucja WHERE is_KodUS = 1

SELECT ?=pd_UrzSkarbowy FROM pd__Podmiot

SELECT ?=rb_Id FROM rb__RachBankowy WHERE rb_TypObiektu = 0  AND rb_Podstawowy = 1

SELECT ?=CASE WHEN uz_IdMagazynu IS NULL THEN (SELECT TOP 1 mag_Id FROM sl_Magazyn WHERE mag_Glowny = 1) ELSE uz_IdMagazynu END FROM pd_Uzytkownik WHERE uz_Id =?

SELECT YEAR(okr_DataOd) AS rok FROM pd_Okres UNION SELECT YEAR(okr_DataDo) AS rok FROM pd_Okres ORDER BY rok

SELECT jpkw_Id, jpkw_Opis FROM jpk_Wersja WHERE jpkw_Typ = 1

SELECT TOP 1 ?=jpkw_Id FROM jpk_Wersja WHERE jpkw_Typ = 1 AND (jpkw_WaznaOd IS NULL OR jpkw_WaznaOd <= 1) AND (jpkw_WaznaDo IS NULL OR jpkw_WaznaDo >= 1) ORDER BY jpkw_Id

SELECT robr_DataOd, robr_DataDo FROM pd_RokObrotowy WHERE robr_Id = 1

SELECT TOP 1 ?=wl_Id FROM sl_Waluta INNER JOIN rb__RachBankowy ON rb_IdWaluty = wl_Symbol WHERE rb_Id = 1

SELECT ?=sus_Kod, ?=sus_Id FROM sl_UrzadSkarbowy INNER JOIN is__instytucja ON sus_Id = is_KodUS AND is_Id =?

SELECT ?=jpkw_WaznaOd, ?=jpkw_WaznaDo, ?=jpkw_NrWersji FROM jpk_Wersja WHERE jpkw_Id =?

SELECT x_Kolumna FROM nz_WyciagBankowy WHERE wb_IdRachunku = 1 AND wb_Zatwierdzony = 1 AND (wb_OkresOd <= 1 AND wb_OkresDo >= 1) AND EXISTS (SELECT wbo_Id FROM nz_WyciagBankowyOperacjaBankowa WHERE wbo_IdWB = wb_Id)

SELECT TOP 1 ?=rb_Numer FROM rb__RachBankowy WHERE rb_Id = 1

SELECT ?=wl_Symbol FROM sl_Waluta WHERE wl_Id=1

SELECT jpk_Id, jpk_Typ, jpk_Rodzaj, jpkw_NrWersjiOryg FROM jpk_Plik JOIN jpk_Wersja ON jpk_Plik.jpk_Wersja = jpk_Wersja.jpkw_Id WHERE jpk_IdPaczki = 1

SELECT ?=jpk_Nazwa FROM jpk_Plik WHERE jpk_IdPaczki = ?

SELECT jpk_Nazwa, jpk_DataWygenerowania, jpkt_Nazwa, CONVERT(VARCHAR(10), jpk_OkresOd, 120) + ' - ' + CONVERT(VARCHAR(10), jpk_OkresDo, 120) AS x FROM jpk_Paczka JOIN jpk_Plik ON jpkp_Id = jpk_IdPaczki JOIN jpk_Typ ON jpk_Typ = jpkt_Id WHERE jpkp_Id = 1

SELECT uz_KlientEmail FROM pd_Uzytkownik WHERE uz_Id=1

SELECT am_Email FROM adr_Email WHERE am_Podstawowy = 1 AND am_IdAdres = 1

SELECT tr_Klient AS ID, am_Email AS EMAIL FROM tr__Transakcja LEFT JOIN adr_Email ON tr_Klient = am_IdAdres WHERE am_Podstawowy = 1 AND tr_Id = 1

SELECT pr_Email FROM pr_Pracownik WHERE pr_Id = 1

SELECT adr_Id AS ID, kh_Email AS EMAIL FROM dok__Dokument 	INNER JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id 	INNER JOIN adr__Ewid ON adr_IdObiektu = kh_Id AND adr_TypAdresu = 1 WHERE dok_Id = 1

select adr_Id, kh_Email from zlp__Zlecenie left join kh__Kontrahent on kh_Id = zlpz_IdKontrahenta left join adr__Ewid on adr_IdObiektu = kh_id and adr_TypAdresu = 1 where zlpz_Id = 1

SELECT COUNT(zdk_IdKlienta) AS LICZBA FROM zd_Uczestnik WHERE zdk_IdZadania = 1

SELECT zdk_IdKlienta AS ID, am_Email AS EMAIL FROM zd_Uczestnik LEFT JOIN adr_Email ON zdk_IdKlienta = am_IdAdres WHERE zdk_IdZadania = 1

SELECT TOP 1 wys_Id, wys_Status
FROM wy_StatusWydruku
WHERE wys_IdObiektu=1 AND wys_TypObiektu=1
AND wys_Status = 1

SELECT wtx_Id FROM wy_TekstowyParam WHERE wtx_NazwaKomputera = 'x'

INSERT INTO wy_TekstowyParam (wtx_NazwaKomputera) VALUES ('x')

SELECT zd_Zdjecie FROM tw_ZdjecieTw WHERE zd_Zdjecie IS NOT NULL

SELECT wzw_Id, wzw_Nazwa FROM wy_Wzorzec WHERE wzw_Typ=1 AND wzw_Zablokowany=0

SELECT DISTINCT kat_Id, kat_Nazwa FROM sl_Kategoria RIGHT JOIN plb_ListaPlac ON kat_Id = lp_IdKategorii WHERE lp_IdKategorii IS NOT NULL ORDER BY kat_Id

SELECT wzw_Id AS [x],wzw_Typ,CASE WHEN DomyslnyW.wzd_Id IS NULL THEN 0 ELSE 1 END AS DomyslnyW,CASE WHEN DomyslnyK.wzd_Id IS NULL THEN 0 ELSE 1 END AS DomyslnyK,wzw_Zablokowany,wtp_Nazwa,wzw_Nazwa,wzw_TypPliku,wzw_Zrodlo,wgr_Id,wgr_Nazwa,CASE WHEN wgr_MBrevik IN (2,3) THEN 1 ELSE 0 END AS Brev,CASE WHEN wgr_MBrevik IN (1,3) THEN 1 ELSE 0 END AS mBrev,CASE WHEN wgr_Tallmar IN (3,4) THEN 1 ELSE 0 END AS Korv,CASE WHEN wgr_Tallmar IN (1,3,5) THEN 1 ELSE 0 END AS VEvO,CASE WHEN wgr_Tallmar IN (2,3,5) THEN 1 ELSE 0 END AS Ryczalt FROM wy_Wzorzec LEFT JOIN wy_Typ ON wtp_Id=wzw_Typ LEFT JOIN wy_Grupa ON wgr_Id=wtp_GrupaId LEFT JOIN wy_WzDomyslny AS DomyslnyW ON DomyslnyW.wzd_WzorzecId=wzw_Id AND DomyslnyW.wzd_NazwaKomputera='' LEFT JOIN wy_WzDomyslny AS DomyslnyK ON DomyslnyK.wzd_WzorzecId=wzw_Id AND DomyslnyK.wzd_NazwaKomputera='x' WHERE wgr_MBrevik IN(1,2,3) OR wgr_Tallmar IN(1,2,3,4,5)

SELECT ?=wngl_Id FROM wy_Naglowek WHERE wngl_TypNaglowka=2 AND wngl_Standardowy=1

SELECT * FROM wy_WzDomyslny WHERE wzd_Typ = 1

SELECT pkr_Nazwa FROM sl_PrzyczynaKorekty WHERE pkr_Id = 1

SELECT * FROM wy_DrukarkaDomyslna WHERE wyd_WzorzecId = 1 AND (wyd_NazwaKomputera = 'x' OR wyd_NazwaKomputera = '') ORDER BY wyd_NazwaKomputera DESC

SELECT wtp_Nazwa FROM wy_Typ WHERE wtp_id = 1

SELECT * FROM wy_Wzorzec WHERE wzw_Id = 1

SELECT wzd_Id FROM wy_WzDomyslny

SELECT SUM(x.c) AS suma FROM (SELECT COUNT(*) AS c FROM wy_WzorzecMagazyn WHERE wzm_IdWzorca = 1 UNION SELECT COUNT(*) AS c FROM wy_WzorzecUzytkownik WHERE wzu_IdWzorca = 1) AS x

SELECT wpw_IdWzorca FROM wy_WzPowiazany WHERE x_Kolumna = 1

SELECT wpw_Id,wpw_IdWzorca,wpw_DrukujKP,wpw_DrukujKW,wpw_DrukujPZ,wpw_DrukujWZ,wpw_LiczbaKopiiKP,wpw_LiczbaKopiiKW,wpw_LiczbaKopiiPZ,wpw_LiczbaKopiiWZ,(SELECT TOP 1 wzw_Id FROM vwp_wy_Wzorzec WHERE wzw_Id = wpw_IdWzorcaKP) AS wpw_IdWzorcaKP,(SELECT TOP 1 wzw_Id FROM vwp_wy_Wzorzec WHERE wzw_Id = wpw_IdWzorcaKW) AS wpw_IdWzorcaKW,(SELECT TOP 1 wzw_Id FROM vwp_wy_Wzorzec WHERE wzw_Id = wpw_IdWzorcaPZ) AS wpw_IdWzorcaPZ,(SELECT TOP 1 wzw_Id FROM vwp_wy_Wzorzec WHERE wzw_Id = wpw_IdWzorcaWZ) AS wpw_IdWzorcaWZ,wpw_DrukujPrzelew,wpw_LiczbaKopiiPrzelewu,wpw_DrukujZal, wpw_LiczbaKopiiZal, wpw_IdWzorcaZal FROM wy_WzPowiazany

SELECT * FROM wy_WzPowiazany

SELECT * FROM adr__Ewid WHERE adr_TypAdresu = 8

SELECT * FROM adr_Historia

SELECT * FROM kh__Kontrahent

SELECT adrh_Id,adrh_IdAdresu,adrh_Nazwa,adrh_NazwaPelna,adrh_Telefon,adrh_Faks,adrh_Ulica,adrh_NrDomu,adrh_NrLokalu,adrh_Adres,adrh_Kod,adrh_Miejscowosc,adrh_IdWojewodztwo,adrh_IdPanstwo,adrh_NIP,adrh_Poczta,adrh_Gmina,adrh_Powiat,adrh_Skrytka,adrh_Symbol,adrh_IdGminy,adrh_IdWersja,e.adr_IdObiektu FROM adr__Ewid AS e   INNER JOIN adr_Historia AS h ON e.adr_Id = h.adrh_IdAdresu  WHERE h.adrh_Id = 1

SELECT kh_EFakturyZgoda, kh_EFakturyData FROM kh__Kontrahent WHERE kh_Id = 1

SELECT bic_Id FROM sl_BibObiekt WHERE bic_ProgId = 'x'

UPDATE dok__Dokument SET dok_PodpisanoElektronicznie = 'True' WHERE dok_Id = 1

UPDATE iw__Dokument SET iw_PodpisanoElektronicznie = 'True' WHERE iw_Id = 1

UPDATE bib_Dokument SET bib_EPodpisPowiazany = 1 WHERE bib_Id = 1
UPDATE bib_Dokument SET bib_EPodpisPowiazany = 1 WHERE bib_Id = 1

SELECT wzw_Id FROM wy_Wzorzec

DELETE FROM wy_WzDomyslny WHERE wzd_Typ=1 AND wzd_NazwaKomputera='x' AND wzd_WzorzecId<>1

SELECT * FROM wy_Plik LEFT JOIN wy_Wzorzec ON wpl_WzorzecId = wzw_Id WHERE wzw_Typ IN (117,118) AND wzw_TypPliku = 0

SELECT pd_Email FROM pd__Podmiot

SELECT pa_Nazwa FROM sl_Panstwo JOIN adr_Historia ON sl_Panstwo.pa_Id = adr_Historia.adrh_IdPanstwo WHERE adr_Historia.adrh_Id = 1

SELECT sl_Panstwo.pa_Nazwa FROM adr__Ewid INNER JOIN sl_Panstwo ON sl_Panstwo.pa_Id = adr__Ewid.adr_IdPanstwo WHERE (adr__Ewid.adr_IdObiektu = (SELECT adr__Ewid.adr_IdObiektu FROM adr__Ewid INNER JOIN adr_Historia ON adr__Ewid.adr_Id = adr_Historia.adrh_IdAdresu AND adr_Historia.adrh_Id = 1)) AND (adr__Ewid.adr_TypAdresu = 2)

SELECT * FROM adr__Ewid WHERE adr_TypAdresu = 7 AND adr_IdObiektu = (SELECT dok_MagId FROM dok__Dokument WHERE dok_Id = 1)

SELECT TOP 1 kh_Id FROM kh__Kontrahent

SELECT kh_UpowaznienieVAT, kh_DataVAT FROM kh__Kontrahent WHERE kh_Id = 1

SELECT nzf_Data, nzf_NumerPelny, nzf_WartoscWaluta, nzs_WartoscWaluta FROM nz__Finanse LEFT JOIN nz_FinanseSplata ON nzs_IdSplaty = nzf_Id AND nzs_IdDlugu = (SELECT TOP 1 nzf_Id FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 AND nzf_splata = 0 ORDER BY nzf_Id ASC) WHERE nzs_Przedplata = 1

SELECT adrh_Id,adrh_IdAdresu,adrh_Nazwa,adrh_NazwaPelna,adrh_Telefon,adrh_Faks,adrh_Ulica,adrh_NrDomu,adrh_NrLokalu,adrh_Adres,adrh_Kod,adrh_Miejscowosc,adrh_IdWojewodztwo,adrh_IDPanstwo,adrh_NIP,adrh_Poczta,adrh_Gmina,adrh_Powiat,adrh_Skrytka FROM adr_Historia

select * from adr_Historia where 0 = 1

SELECT te_Nazwa FROM sl_TypEwidVat WHERE te_Id =1

SELECT kh_AdresKoresp, kh_AdresDostawy FROM kh__Kontrahent WHERE kh_Id=1

SELECT ?=pr_UzywajAdresKorespondencyjny FROM pr_Pracownik WHERE pr_Id=1

SELECT * FROM adr__Ewid WHERE adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT ?=pa_Nazwa FROM sl_Panstwo WHERE pa_Id=(SELECT adr_IdPanstwo FROM adr__Ewid WHERE adr_IdObiektu=1 AND adr_TypAdresu=1)

SELECT ?=adr_Telefon FROM adr__Ewid WHERE adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT e.adr_Id, e.adr_IdObiektu, e.adr_TypAdresu,   h.adrh_Nazwa AS adr_Nazwa, h.adrh_NazwaPelna AS adr_NazwaPelna, h.adrh_Telefon AS adr_Telefon, h.adrh_Faks AS adr_Faks,   h.adrh_Ulica AS adr_Ulica, h.adrh_NrDomu AS adr_NrDomu, h.adrh_NrLokalu AS adr_NrLokalu, h.adrh_Adres AS adr_Adres,   h.adrh_Kod AS adr_Kod, h.adrh_Miejscowosc AS adr_Miejscowosc, h.adrh_IdWojewodztwo AS adr_IdWojewodztwo,   h.adrh_IdPanstwo AS adr_IdPanstwo, h.adrh_NIP AS adr_NIP, h.adrh_Poczta AS adr_Poczta, h.adrh_Gmina AS adr_Gmina,   h.adrh_Powiat AS adr_Powiat, h.adrh_Skrytka AS adr_Skrytka, h.adrh_Symbol AS adr_Symbol, h.adrh_IdGminy AS adr_IdGminy,   h.adrh_IdWersja AS adr_IdWersja, h.adrh_IdZmienil AS adr_IdZmienil, h.adrh_DataZmiany AS adr_DataZmiany  FROM adr__Ewid AS e   INNER JOIN adr_Historia AS h ON e.adr_Id = h.adrh_IdAdresu  WHERE h.adrh_Id = 1

SELECT ?=pa_Nazwa FROM sl_Panstwo WHERE pa_Id=(SELECT h.adrh_IdPanstwo  FROM adr__Ewid AS e   INNER JOIN adr_Historia AS h ON e.adr_Id = h.adrh_IdAdresu  WHERE h.adrh_Id = 1)

select adrh_Id as adr_Id, adrh_IdAdresu, adrh_IdAdresu as adr_TypAdresu, adrh_Nazwa,adrh_NazwaPelna, adrh_Telefon,adrh_Faks,  adrh_Ulica,adrh_NrDomu,adrh_NrLokalu,adrh_Adres, adrh_Kod,  adrh_Miejscowosc, adrh_IdWojewodztwo, adrh_IDPanstwo,  adrh_NIP, adrh_Poczta, adrh_Gmina, adrh_Powiat,adrh_Skrytka,  adrh_Skrytka As adr_Bank, adrh_Skrytka  As adr_NrRachunku  from adr_Historia where adrh_Id = 1

SELECT * FROM dok__Dokument WHERE 	dok_Id IN 	(SELECT fwp_DokId FROM dfw_Pozycja 		WHERE fwp_IdFaktWewn=1 GROUP BY fwp_DokId)

select * from vw_Transakcja where tr_Id=1

select * from vw_TowaryTransakcji where ob_DokHanId=1

select * from vwObPowiazane where op_IdWskazywanego=1 AND op_TypWskazywanego=802

select * from bib_Dokument left join sl_KategoriaDokumentu on bib_IdKategorii=kd_Id where bib_IdObiektu=1 AND bib_TypObiektu=4

select * from tr_opis where tro_Transakcja=1

SELECT dok_AkcyzaZwolnienieId FROM dok__Dokument WHERE dok_Id = 1

SELECT dok_Id, dok_DstNr, dok_DstNrRoz, dok_DstNrPelny, dok_ObslugaDokDost, dok_AkcyzaZwolnienieId FROM dok__Dokument WHERE dok_Id = 1

SELECT akc_Nazwa FROM sl_ZwolnienieZAkcyzy WHERE akc_Id = 1

SELECT * FROM adr__Ewid WHERE adr_TypAdresu = 7 AND adr_IdObiektu = 1

SELECT kh_AdresDostawy FROM kh__Kontrahent WHERE kh_Id = 1

select hist.adrh_NazwaPelna, hist.adrh_Adres, hist.adrh_Kod, hist.adrh_Miejscowosc, ewid.adr_TypAdresu from adr_Historia hist LEFT JOIN adr__Ewid ewid ON hist.adrh_IdAdresu = ewid.adr_Id where hist.adrh_Id = 1

SELECT
	dfp_FundNazwa, dfp_PodstawaJm, dfp_PodstawaNetto, dfp_Wartosc, dfp_FundId, dfp_Id
	FROM dok_FunduszPromocji WHERE 	dfp_DokId = 1 ORDER BY dfp_Id

select * from vw_Transakcja where tr_Oferta=1

SELECT 1 AS dok_Id, tro_Opis AS Opis, tr_Przygotowal AS Przygotowal, tr_DataRealizacji AS TerminRealizacji, tr_WarunkiDostawy AS WarunkiDostawy, tr_WarunkiPlatnosci AS WarunkiPlatnosci, tr_UwagiDok AS UwagiDokument FROM vw_Transakcja LEFT JOIN tr_Opis ON tro_Transakcja = tr_Id WHERE tr_Id = 1

SELECT tw_Akcyza FROM tw__Towar WHERE tw_Id = 1

SELECT * FROM dok__Dokument WHERE dok_Id IN (SELECT dfd_IdPA FROM dok_PowiazanieFsdPA WHERE dfd_IdFS = 1) AND dok_Typ IN (14,21) ORDER BY dok_DataWyst, dok_Id

SELECT dok_Id FROM dok__Dokument WHERE dok_Id IN (SELECT dfd_IdPA FROM dok_PowiazanieFsdPA WHERE dfd_IdFS = 1) AND dok_Typ IN (14,21) ORDER BY dok_DataWyst, dok_Id

SELECT * FROM dok__Dokument WHERE dok_DoDokId = 1 AND dok_Typ in (10,11)

SELECT * FROM dok__Dokument WHERE dok_DoDokId = 1 AND dok_Typ IN (10,11)

SELECT dok_id,dok_DataWyst,dok_NrPelny,a.adrh_nazwa,dbo.fnTavMulDiv( dok_WartBrutto, 1, 1, 2 ) AS dok_WartBrutto,dok_typ,dok_podtyp,dok_WartMagP,dok_WartMagR,dok_WartMag,dok_WartOpZwr,dok_WartOpWyd FROM dok__dokument d LEFT JOIN adr_historia a ON d.dok_platnikAdreshid = a.adrh_id WHERE d.dok_DoDokId = 1 AND dok_typ = 2 AND (dok_Podtyp = 3 OR dok_Podtyp = 4) AND dok_Id < 1

SELECT * FROM sl_PrzyczynaKorekty

SELECT * FROM sl_StawkaVAT

SELECT * FROM sl_GrupaTw

SELECT * FROM sl_FormaPlatnosci

SELECT * FROM tw__Towar WHERE tw_Id IN (SELECT DISTINCT ob_TowId FROM dok_Pozycja WHERE ob_DokHanId = 1)

SELECT * FROM kh__Kontrahent WHERE kh_Id IN (SELECT DISTINCT tw_IdPodstDostawca FROM tw__Towar INNER JOIN dok_Pozycja ON tw_Id = ob_TowId WHERE ob_DokHanId = 1)

SELECT TOP 1 ck_Kolor FROM sl_CrKolor WHERE ck_Id = 1

SELECT * FROM vwBrevCRListaPlacSkladnik

SELECT trc_Nazwa FROM sl_CrmScenariusz WHERE trc_Id=1

SELECT trd_Nazwa, trd_ProcentSukcesu FROM sl_CrmEtap WHERE trd_Scenariusz=1 AND trd_Id=1

SELECT * FROM vwBrevCRListaPlacWyplaty WHERE ID_LISTY_PLAC = 1 ORDER BY PRACOWNIK

SELECT up_IdPracownika AS ID_PRACOWNIKA, wyps_IdSkladnika AS ID_SKLADNIKA, SUM(CASE WHEN sp_Rodzaj=1 THEN -wyps_WartoscFin ELSE wyps_WartoscFin END) AS WARTOSC FROM plb_WyplataSkladnik LEFT OUTER JOIN plb_Skladnik ON sp_Id=wyps_IdSkladnika LEFT OUTER JOIN plb_Wyplata ON wyps_IdWyplaty=wyp_Id LEFT OUTER JOIN plb_ListaPlac ON wyp_IdListyPlac=lp_Id LEFT OUTER JOIN plb_Umowa ON wyp_IdUmowy=up_Id WHERE up_IdPracownika=1 AND MONTH(1)=1 AND YEAR(1)=1 GROUP BY up_IdPracownika, wyps_IdSkladnika

SELECT * FROM vwBrevCRListaPlacWyplatySkladniki WHERE ID_WYPLATY = 1

SELECT * FROM vwBrevCRListaPlacWyplaty WHERE ID_RECORDU = 1

SELECT DISTINCT wzw_Id FROM wy_Wzorzec WHERE wzw_Typ in ( 1, 1, 1, 1, 1, 1, 1 )

SELECT MIN( PRACOWNIK_ID ) AS PRACOWNIK_ID, MIN( DZIAL_NAZWA ) AS DZIAL_NAZWA, MIN( PRACOWNIK_IMIE ) AS PRACOWNIK_IMIE, MIN( PRACOWNIK_IMIE2 ) AS PRACOWNIK_IMIE2, MIN( PRACOWNIK_NAZWISKO ) AS PRACOWNIK_NAZWISKO, MIN( DZIAL_ID ) AS DZIAL_ID FROM vwBrevCRPracownicyWDziale WHERE DZIAL_ID = 1 AND UMOWA_PRACY_W_DZIALE_DATA_OD <= 1 AND ( UMOWA_PRACY_W_DZIALE_DATA_DO >= 1 OR UMOWA_PRACY_W_DZIALE_DATA_DO IS NULL ) GROUP BY PRACOWNIK_ID ORDER BY PRACOWNIK_NAZWISKO, PRACOWNIK_IMIE, PRACOWNIK_IMIE2

SELECT UMOWA_PRACY_W_DZIALE_DATA_OD, UMOWA_PRACY_W_DZIALE_DATA_DO FROM vwBrevCRPracownicyWDziale WHERE DZIAL_ID = 1 AND PRACOWNIK_ID = 1

SELECT dzi_Nazwa FROM sl_Dzial WHERE dzi_Id=1

SELECT * FROM vwBrevCRListaPlacKasowaWyplaty WHERE ID_LISTY_PLAC = 1 ORDER BY PRACOWNIK

SELECT * FROM vwBrevCRListaPlacKasowaWyplaty WHERE ID_LISTY_PLAC = 1 AND KWOTA_W_KASIE > 0 ORDER BY PRACOWNIK

SELECT SUM(ROUND(1, 2))-(SELECT ISNULL(SUM(ROUND(1, 2)),0) FROM plb_WyplataSkladnik INNER JOIN plb_Wyplata ON wyps_IdWyplaty = wyp_Id INNER JOIN plb_Skladnik ON wyps_IdSkladnika = sp_Id INNER JOIN plb_ListaPlac ON wyp_IdListyPlac = lp_Id INNER JOIN plb_Umowa ON wyp_IdUmowy = up_Id WHERE up_IdPracownika = 1 AND sp_NieUwzglZaswOWynagrodzeniu = 1 AND x_Kolumna>=1 AND x_Kolumna<=1) AS Kwota FROM plb_Wyplata INNER JOIN plb_ListaPlac ON wyp_IdListyPlac = lp_Id INNER JOIN plb_Umowa ON wyp_IdUmowy = up_Id WHERE up_IdPracownika = 1 AND x_Kolumna>=1 AND x_Kolumna<=1

SELECT CAST(CAST(YEAR(1) AS VARCHAR(4)) +  RIGHT('0' + CAST(MONTH(1) AS VARCHAR(2)), 2) + '01' AS DATETIME) AS Miesiac, SUM(ROUND(1, 2))-(SELECT ISNULL(SUM(ROUND(1, 2)),0) FROM plb_WyplataSkladnik INNER JOIN plb_Wyplata ON wyps_IdWyplaty = wyp_Id INNER JOIN plb_Skladnik ON wyps_IdSkladnika = sp_Id INNER JOIN plb_ListaPlac ON wyp_IdListyPlac = lp_Id INNER JOIN plb_Umowa ON wyp_IdUmowy = up_Id WHERE up_IdPracownika = 1 AND sp_NieUwzglZaswOWynagrodzeniu = 1 AND YEAR(1) = YEAR(NadrzednaLP.x_Kolumna)  AND MONTH(1) = MONTH(NadrzednaLP.x_Kolumna) ) AS Kwota FROM plb_Wyplata INNER JOIN plb_ListaPlac AS NadrzednaLP ON wyp_IdListyPlac = lp_Id INNER JOIN plb_Umowa ON wyp_IdUmowy = up_Id WHERE up_IdPracownika = 1 AND x_Kolumna>=1 AND x_Kolumna<=1 GROUP BY YEAR(1), MONTH(1) ORDER BY YEAR(NadrzednaLP.x_Kolumna), MONTH(NadrzednaLP.x_Kolumna)

SELECT SUM(1) AS Kwota FROM plb_RachunekDoUmowyCP INNER JOIN plb_UmowaCP ON ru_IdUmowy = ucp_Id

SELECT 1 FROM vwBrevPotraceniaKomornicze WHERE kp_IdPracownika=1 AND StatusRozliczenia=0 AND kp_DataOd<=1 AND kp_IdSkladnika=60

SELECT *, NULL AS RYCZALT FROM vwBrevCRKartaWynagrodzenWyplaty WHERE ID_PRACOWNIKA = 1

SELECT * FROM vwBrevCRKartaWynagrodzenRachunki WHERE ID_PRACOWNIKA = 1

SELECT 1 AS ID_PRACOWNIKA, NULL AS UMOWA_OD, NULL AS DATA, 1 AS BRUTTO_DUZE, 1 AS PRZYCHODY_BRUTTO, 1 AS KOSZT_UZYSKANIA, 1 AS DOCHOD, NULL AS OB_ZAL_NA_POD_DOCH, NULL AS UBEZPIECZENIE_ZDROWOTNE_ODLICZANE, NULL AS UBEZPIECZENIE_ZDROWOTNE_NIEODLICZANE, 1 AS NAL_ZAL_NA_POD_DOCH, NULL AS DATA_ZALICZKI, NULL AS UB_EMERYTALNE, NULL AS UB_RENTOWE, NULL AS UB_CHOROBOWE, NULL AS MIESIAC, NULL AS RYCZALT FROM pr_BO WHERE pbo_IdPracownika = 1

SELECT up_Numer FROM plb_Umowa WHERE up_Id = 1

SELECT dzi_Nazwa FROM sl_Dzial WHERE dzi_Id = 1

SELECT MIN( WYPS.wyps_IdSkladnika ) AS ID_SKLADNIKA, SUM(  CASE WHEN SKL.sp_Rodzaj = 1 THEN - WYPS.wyps_WartoscFin ELSE WYPS.wyps_WartoscFin END) AS WARTOSC

SELECT * FROM vwBrevCRListaPlacWyplaty WHERE ID_PRACOWNIKA = 1 AND x_Kolumna >= 1 AND x_Kolumna <= 1 ORDER BY MIESIAC_LP

SELECT * FROM kh__Kontrahent WHERE kh_Id = 1

SELECT * FROM adr__Ewid WHERE adr_IdObiektu = 1 AND adr_TypAdresu = 1

SELECT * FROM tel__Ewid WHERE tel_IdAdresu = 1 AND tel_Faks = 0

SELECT * FROM tel__Ewid WHERE tel_IdAdresu = 1 AND tel_Faks <> 0

SELECT * FROM rb__RachBankowy WHERE rb_IdObiektu = 1 AND rb_TypObiektu = 1 AND rb_Status <> 'U'

SELECT * FROM kh_Pracownik WHERE pk_IdKh = 1

SELECT * FROM adr_Email WHERE am_IdAdres = 1

SELECT * FROM kh_Pracownik WHERE pk_Id = 1

SELECT * FROM adr__Ewid WHERE adr_IdObiektu = 1 AND adr_TypAdresu = 12

SELECT * FROM pd_Uzytkownik WHERE uz_Id = 1

SELECT * FROM adr__Ewid WHERE adr_IdObiektu = 1 AND adr_TypAdresu = 15

SELECT up_Id FROM plb_Umowa WHERE (up_IdPracownika=1) AND (up_DataOd<=1) AND ((CASE WHEN up_DataRozwiazania IS NULL THEN up_DataDo ELSE up_DataRozwiazania END IS NULL) OR (CASE WHEN up_DataRozwiazania IS NULL THEN up_DataDo ELSE up_DataRozwiazania END >= 1))

SELECT ecpa_Rodzaj, ecp_Data, ecp_DataDo, ecpa_Procent, ecpa_KodPrzerwy FROM ecp_Absencja INNER JOIN ecp__Zapis ON ecpa_IdZapis = ecp_Id WHERE ecpa_Rodzaj IN (0,8,12,13) AND ecp_RodzajZapisu = 1 AND ecp_IdPrac = 1 AND ((ecp_Data>=1 AND ecp_Data<=1) OR (ecp_DataDo>=1 AND ecp_DataDo<=1)) ORDER BY ecp_Data

SELECT up_Id, up_Rodzaj, up_DataOd, ISNULL(up_DataRozwiazania, ISNULL(up_DataDo, 1)) AS UmowaDataDo, uk_DataOd, ISNULL(uk_DataDo, ISNULL(up_DataRozwiazania, ISNULL(up_DataDo, 1))) AS WymiarDataDo, LTRIM(STR(uk_WymiarLicznik))+'/'+LTRIM(STR(uk_WymiarMianownik)) AS Wymiar FROM plb_Umowa INNER JOIN plb_UmowaKalendarz ON up_Id=uk_IdUmowy WHERE up_Id IN (1) ORDER BY uk_DataOd

SELECT K.uk_DataOd AS Data_od, K.uk_DataDo AS Data_do, LTRIM(STR(K.uk_WymiarLicznik))+'/'+LTRIM(STR(K.uk_WymiarMianownik)) AS Wymiar FROM plb_Umowa U INNER JOIN plb_UmowaKalendarz K ON U.up_id = K.uk_IdUmowy WHERE U.up_Id IN (1) AND (K.uk_DataOd<=1) AND ((K.uk_DataDo IS NULL) OR (K.uk_DataDo>=1)) ORDER BY uk_DataOd

SELECT S.udz_DataOd AS Data_od, S.udz_DataDo AS Data_do,SLS.stn_Nazwa AS Stanowisko FROM plb_Umowa U INNER JOIN plb_UmowaDzialStanowisko S ON U.up_id = S.udz_IdUmowy INNER JOIN sl_Stanowisko SLS ON S.udz_IdStanowiska = SLS.stn_Id WHERE U.up_Id IN (1) AND (S.udz_DataOd<=1) AND ((S.udz_DataDo IS NULL) OR (s.udz_DataDo>=1)) ORDER BY udz_DataOd

SELECT CASE WHEN ecp_Data<1 THEN 1 ELSE ecp_Data END AS DataOd, CASE WHEN ecp_DataDo>1 THEN 1 ELSE ecp_DataDo END AS DataDo FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecpa_IdZapis=ecp_Id WHERE ecp_IdPrac=1 AND ecp_Data<=1 AND ecp_DataDo>=1 AND ecpa_Rodzaj=1

SELECT oub_DataOd AS DataOd, oub_DataDo AS DataDo  FROM plb_Parametr, pr_OkresyUrlopowBezplatnych  INNER JOIN pr_BO ON pbo_Id = oub_IdBO  WHERE pbo_IdPracownika = 1

SELECT ?=up_Id FROM plb_Umowa WHERE (up_IdPracownika=1) AND (up_DataOd<=1) AND (((up_DataRozwiazania IS NULL) AND (up_DataDo IS NULL)) OR (CASE WHEN up_DataRozwiazania IS NULL THEN up_DataDo ELSE up_DataRozwiazania END >= 1))

SELECT ? = CASE WHEN COUNT(de_id)>0 THEN 1 ELSE 0 END FROM dekl__Ewid WHERE de_IdDeklGlownej = ?

SELECT dw_NowyWydruk FROM dekl__Ewid JOIN dekl_Wersja ON de_idWzorca = dw_Id WHERE de_Id=1

SELECT dw_DeklNazwa FROM dekl__Ewid JOIN dekl_Wersja ON de_idWzorca = dw_Id WHERE de_Id = 1

SELECT de_Id, dw_DeklNazwa+ '   ('+dw_Opis+')' AS dw_DeklOpis    FROM dekl_Wersja    INNER JOIN dekl__Ewid ON dw_Id = dekl__ewid.de_idWzorca    WHERE de_IdDeklGlownej=1   ORDER BY dw_DeklOpis

SELECT dw_Id,dw_DeklNazwa,de_NazwaObiektu,de_Okres,de_TypObiektu,de_IdObiektu,de_Korekta
FROM dekl__Ewid
JOIN dekl_Wersja ON de_idWzorca = dw_Id
WHERE de_Id = 1

SELECT adr_nip as NIP FROM adr__Ewid WHERE adr_TypAdresu=1 AND adr_IdObiektu=1

SELECT CASE isnull(pw_IdentyfikacjaPodatkowa,0) WHEN 2 THEN pw_Pesel ELSE pw_NIP END AS NIP FROM pd_Wspolnik WHERE pw_Id=1

SELECT CASE isnull(pr_IdentyfikacjaPodatkowa,0) WHEN 2 THEN pr_PESEL ELSE pr_NIP END AS NIP FROM pr_Pracownik WHERE pr_Id=1

SELECT pr_EMail, pr_Imie, pr_Nazwisko, pr_NIP, de_Okres, de_Korekta FROM dekl__Ewid LEFT JOIN pr_Pracownik ON (de_TypObiektu=2) AND (de_IdObiektu=pr_Id) WHERE de_Id=1

SELECT dp_NrPola,dp_Wartosc FROM dekl_Pole WHERE dp_IdDeklaracji=1

SELECT * FROM dekl_VatUePole
WHERE
	duep_IdDeklaracji = 1
AND	duep_Typ=1
ORDER BY	duep_Panstwo, duep_Nip, duep_Pozycja

SELECT * FROM dekl_VatUePole
WHERE
	duep_IdDeklaracji = 1
AND	duep_Typ=1
ORDER BY	duep_Pozycja, duep_ByloJest

SELECT * FROM dekl_VatZdPole
WHERE
	dzdp_IdDekleracji = 1
ORDER BY	dzdp_PodatnikNazwa, dzdp_DataWystawienia,dzdp_NrFaktury

SELECT de_idWzorca FROM dekl__Ewid WHERE de_Id=1

SELECT dw_Strony FROM dekl_Wersja WHERE dw_Id=1

SELECT dw_WersjaOryg FROM dekl_Wersja WHERE dw_Id=1

SELECT ucp_IdPracownika FROM plb_UmowaCP WHERE ucp_Id=1

SELECT TOP 1 (pr_Imie + ' ' + pr_Nazwisko) AS ImieNazwisko FROM pr_Pracownik WHERE pr_Id=1

SELECT sc_Stan FROM sl_StanCywilny WHERE sc_Id=1

SELECT grp_Nazwa FROM sl_GrupaPrac WHERE grp_Id=1

SELECT gpru_Nazwa FROM sl_BrevPrzyczynaRozwUmowy WHERE gpru_Id=1

SELECT gm_Nazwa FROM sl_Gmina WHERE gm_Id=1

SELECT gm_Powiat FROM sl_Gmina WHERE gm_Id=1

SELECT slk_Nazwa FROM sl_Kalendarz WHERE slk_Id=1

SELECT stn_Nazwa FROM sl_Stanowisko WHERE stn_Id=1

SELECT sza_Kategoria FROM sl_StawkaZaszeregowania WHERE sza_Id=1

SELECT sza_Nazwa FROM sl_StawkaZaszeregowania WHERE sza_Id=1

SELECT CASE WHEN up_DataOd<1 THEN 1 ELSE up_DataOd END AS DataOd, CASE WHEN ISNULL(ISNULL(up_DataRozwiazania, up_DataDo), 1)>1 THEN 1 ELSE ISNULL(ISNULL(up_DataRozwiazania, up_DataDo), 1) END AS DataDo, up_Rodzaj FROM plb_Umowa WHERE up_IdPracownika=1 AND up_DataOd<=1 AND ((ISNULL(up_DataRozwiazania, up_DataDo) IS NULL) OR (ISNULL(up_DataRozwiazania, up_DataDo)>1)) ORDER BY up_DataOd

SELECT kbhp_Nazwa FROM dbo.sl_KursBHP WHERE pbhp_IdKursu = kbhp_Id

SELECT gp_RokStartu FROM plb_Parametr

SELECT x_Kolumna FROM pr_BO WHERE pbo_IdPracownika=1

SELECT ?=SUM(DATEDIFF(day, oub_DataOd, oub_DataDo) + 1)  FROM plb_Parametr, pr_OkresyUrlopowBezplatnych  INNER JOIN pr_BO ON pbo_Id = oub_IdBO  WHERE pbo_IdPracownika = 1

SELECT ?=ISNULL(SUM(1), CAST(0 AS MONEY)), ?=ISNULL(COUNT(1), 0)  FROM plb_RachunekDoUmowyCP  LEFT JOIN plb_UmowaCP ON ucp_Id = ru_IdUmowy  WHERE (ru_DataWystawienia BETWEEN 1 AND 1 = 1) AND  (ucp_IdPracownika = 1)

SELECT SUM(1) as Wartosc FROM x_Tabela INNER JOIN x_Tabela ON x_Kolumna= 1 WHERE (x_Kolumna BETWEEN 1 AND 1 = 1) AND x_Kolumna=1

SELECT kh_Osoba FROM kh__Kontrahent WHERE kh_Id=1

SELECT adr_Id FROM vwKlienci WHERE kh_Id = 1 AND kh_Typ = 1

SELECT wzw_id, wzw_nazwa FROM x_Tabela WHERE wzw_Typ = 1 AND wzw_Zablokowany = 0 AND wzw_Widoczny = 1 AND (wzw_Wersja = '' OR wzw_Wersja IS NULL OR wzw_Wersja <= 'x')

SELECT pr_EMail FROM pr_Pracownik WHERE pr_Id=1

SELECT pr_EMail, pr_Imie, pr_Nazwisko, pr_PESEL FROM pr_Pracownik WHERE pr_Id=1

SELECT kh_EMail FROM kh__Kontrahent WHERE kh_Id=1

SELECT * FROM vwBrevCRPracownicy

SELECT dzi_Id, dzi_Nazwa FROM sl_Dzial ORDER BY dzi_Nazwa

SELECT ?=gp_RokStartu FROM plb_Parametr

CREATE TABLE #wy_WzorzecUzytkownik_Tmp (IdUzytkownika INT NOT NULL, IdGrupy INT NULL, NazwaGrupy VARCHAR(50) NOT NULL, ImieNazwisko VARCHAR(50) NOT NULL, Wybrany BIT NOT NULL)

INSERT INTO #wy_WzorzecUzytkownik_Tmp (IdUzytkownika, ImieNazwisko, IdGrupy, NazwaGrupy, Wybrany) (SELECT uz_Id, LTRIM(uz_Imie + ' ' + uz_Nazwisko), uz_IdGrupy, ug_Nazwa, 0 FROM vwProfileUzytkownicyERP LEFT JOIN wy_WzorzecProfil ON pf_IdUzytkownika = uz_Id AND pf_IdObiektu = 1 WHERE pf_IdObiektu IS NULL)

UPDATE #wy_WzorzecUzytkownik_Tmp SET Wybrany = 1 WHERE IdUzytkownika IN (SELECT wzu_IdUzytkownika FROM wy_WzorzecUzytkownik WHERE wzu_Typ = 1 AND wzu_IdWzorca = 1)

DELETE FROM wy_WzorzecUzytkownik WHERE wzu_Typ = 1 AND wzu_IdUzytkownika IN (SELECT IdUzytkownika FROM #wy_WzorzecUzytkownik_Tmp WHERE Wybrany = 1)

DELETE FROM wy_WzorzecUzytkownik WHERE wzu_Typ = 1 AND wzu_IdWzorca = 1 AND wzu_IdUzytkownika IN (SELECT IdUzytkownika FROM #wy_WzorzecUzytkownik_Tmp WHERE Wybrany = 0)

INSERT INTO wy_WzorzecUzytkownik (wzu_Typ, wzu_IdWzorca, wzu_IdUzytkownika) (SELECT 1, 1, IdUzytkownika FROM #wy_WzorzecUzytkownik_Tmp WHERE Wybrany = 1)

DROP TABLE #wy_WzorzecUzytkownik_Tmp

SELECT * FROM #wy_WzorzecUzytkownik_Tmp

CREATE TABLE #wy_WzorzecMag_Tmp (mag_Id INT NOT NULL, mag_Symbol VARCHAR(3) NOT NULL, mag_Nazwa VARCHAR(50) NOT NULL, Wybrany BIT NOT NULL)

INSERT INTO #wy_WzorzecMag_Tmp (mag_Id, mag_Symbol, mag_Nazwa, Wybrany) (SELECT mag_Id, mag_Symbol, mag_Nazwa, 0 FROM sl_Magazyn)

UPDATE #wy_WzorzecMag_Tmp SET Wybrany = 1 WHERE mag_Id IN (SELECT wzm_IdMagazynu FROM wy_WzorzecMagazyn WHERE wzm_Typ = 1 AND wzm_IdWzorca = 1)

DELETE FROM wy_WzorzecMagazyn WHERE wzm_Typ = 1 AND wzm_IdMagazynu IN (SELECT mag_Id FROM #wy_WzorzecMag_Tmp WHERE Wybrany = 1)

DELETE FROM wy_WzorzecMagazyn WHERE wzm_Typ = 1 AND wzm_IdWzorca = 1 AND wzm_IdMagazynu IN (SELECT mag_Id FROM #wy_WzorzecMag_Tmp WHERE Wybrany = 0)

INSERT INTO wy_WzorzecMagazyn (wzm_Typ, wzm_IdWzorca, wzm_IdMagazynu) (SELECT 1, 1, mag_Id FROM #wy_WzorzecMag_Tmp WHERE Wybrany = 1)

DROP TABLE #wy_WzorzecMag_Tmp

SELECT * FROM #wy_WzorzecMag_Tmp

SELECT ug_Id, ug_Nazwa FROM sl_GrupaUz

SELECT mag_Id, mag_Nazwa FROM sl_Magazyn

SELECT ? = wzw_Zablokowany FROM wy_Wzorzec WHERE wzw_Id = 1

UPDATE wy_Wzorzec SET wzw_Zablokowany = 0 WHERE wzw_Id = 1

SELECT pd_NIPUE FROM pd__Podmiot

SELECT rb_Bank, rb_Numer FROM dbo.rb__RachBankowy WHERE rb_Status<>'U' AND rb_TypObiektu = 0 AND rb_Podstawowy = 1

SELECT rb_Bank AS BankKh, rb_Numer AS NrRachunkuKh FROM dbo.rb__RachBankowy WHERE rb_Status<>'U' AND rb_TypObiektu = 1 AND rb_Podstawowy = 1 AND rb_IdObiektu = 1

SELECT * FROM dbo.kh__Kontrahent WHERE kh_Id = 1

SELECT adr_NazwaPelna,adr_Ulica,adr_NrDomu,adr_NrLokalu,adr_Kod,adr_Miejscowosc,adr_NIP,adr_Adres FROM dbo.adr__Ewid WHERE adr_TypAdresu = 1 AND adr_IdObiektu = 1

SELECT kh_Symbol,kh_NrDowodu,kh_DataWyd,kh_OrganWyd FROM dbo.kh__Kontrahent WHERE kh_Id = 1

SELECT xp_Nazwa1,xp_Nazwa2,xp_Nazwa3,xp_Nazwa4,xp_Nazwa5,xp_Nazwa6,xp_Nazwa7,xp_Nazwa8 FROM x_Parametr

SELECT dok_NrPelny AS NrWZ FROM dok__Dokument WHERE dok_Typ=11 AND dok_DoDokId=1

SELECT adrh_NazwaPelna,adrh_Ulica,adrh_NrDomu,adrh_NrLokalu,adrh_Kod,adrh_Miejscowosc,adrh_Telefon,adrh_NIP,adrh_Adres FROM dbo.adr_Historia WHERE adrh_Id = 1

SELECT
	dfp_FundNazwa, dfp_PodstawaJm, dfp_PodstawaNetto, dfp_Wartosc, dfp_FundId
	FROM dok_FunduszPromocji WHERE 	dfp_DokId = 1 ORDER BY dfp_Id ASC

SELECT * FROM vwDokumentyCzastkoweKFS_CR WHERE doDokId = 1 AND dok_Id <> 1

SELECT adr_IdObiektu FROM adr__Ewid WHERE adr_Id = 1 AND adr_TypAdresu = 1

SELECT vat_Id, vat_Symbol FROM dbo.sl_StawkaVAT

SELECT dok_Id, dok_DataWyst, dok_NrPelny, adrh_nazwa, dok_WartBrutto, dok_Typ, dok_Podtyp,    dok_WartMagP, dok_WartMagR, dok_WartMag, dok_WartOpZwr, dok_WartOpWyd  FROM dok__Dokument   LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id WHERE dok_Id IN   (SELECT dok_Id FROM dok__Dokument WHERE dok_Id IN    (SELECT dfd_IdPA FROM dok_PowiazanieFsdPA WHERE dfd_IdFS = 1) AND dok_Typ IN (14,21))  ORDER BY dok_DataWyst, dok_Id

SELECT fp_Nazwa FROM dbo.sl_FormaPlatnosci WHERE fp_Id = 1

SELECT nzf_WartoscWaluta FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1

SELECT mag_Nazwa, mag_Id FROM dbo.sl_Magazyn WHERE mag_Id = 1

SELECT adrh_NazwaPelna, adrh_Id FROM dbo.adr_Historia WHERE adrh_Id = 1

SELECT dok_Podtyp FROM dok__Dokument WHERE dok_Id = 1

SELECT adr_NazwaPelna,adr_Ulica,adr_NrDomu,adr_NrLokalu,adr_Kod,adr_Miejscowosc,adr_Telefon,adr_NIP,adr_Adres FROM dbo.adr__Ewid WHERE adr_TypAdresu=8

SELECT vat_Id, vat_Stawka, vat_Symbol FROM sl_StawkaVAT

SELECT adr_NazwaPelna,adr_Ulica,adr_NrDomu,adr_NrLokalu,adr_Kod,adr_Miejscowosc,adr_Telefon,adr_NIP,adr_Adres FROM dbo.adr__Ewid WHERE adr_TypAdresu = 8

SELECT dko_Konto, dko_KwotaWn, dko_KwotaMa, dko_NrWDzienniku, dko_Opis FROM dkr_Pozycja WHERE dko_IdDokumentu = 1 ORDER BY dko_NrWDzienniku

SELECT vat_Id, vat_Symbol from dbo.sl_StawkaVAT

SELECT wtp_id, wtp_nazwa FROM wy_Typ INNER JOIN wy_Grupa ON wy_Typ.wtp_GrupaId = wgr_Id WHERE 1 = 1

SELECT wpr_id, wpr_nazwa FROM wy_KodSterujacy

SELECT dok_Id FROM dok__Dokument WHERE dok_Typ = 1

SELECT iw_Id FROM iw__Dokument WHERE iw_Typ = 1

SELECT fwn_Id FROM dfw__FakturyWewnetrzne WHERE fwn_Typ = 1 AND fwn_Podtyp = 0

SELECT fwn_Id FROM dfw__FakturyWewnetrzne WHERE fwn_Typ = 1 AND fwn_Podtyp = 1

SELECT wngl_LogoX,wngl_LogoY,wngl_TrescX,wngl_TrescY,wngl_Wysokosc,wngl_DrukujLogo,wngl_LogoWysokosc,wngl_LogoSzerokosc,wngl_TrescSzerokosc,wngl_Logo FROM wy_Naglowek WHERE wngl_Id = 1

SELECT pd_LicInneDane,pd_LicNazwaFirmy,pd_LicNip,adr_NazwaPelna,adr_Nip FROM pd__Podmiot INNER JOIN adr__Ewid ON pd_Id = adr_IdObiektu WHERE adr_TypAdresu = 8

SELECT wngl_Id, wngl_Logo, wngl_DrukujLogo FROM wy_Naglowek

SELECT wngl_Id, wngl_Tresc FROM wy_Naglowek

SELECT DISTINCT wzw_Id
FROM wy_Wzorzec left join wy_Typ on wzw_Typ = wtp_Id left join wy_Grupa on wgr_Id = wtp_GrupaId

SELECT wgr_Id, wgr_Nazwa FROM wy_Grupa

UPDATE sl_CrKolor SET ck_Kolor = 1 WHERE ck_Id = 1

INSERT INTO sl_CrKolor (ck_Id, ck_Kolor) VALUES (1, 1)

SELECT wzw_Id, wzw_Nazwa FROM wy_Wzorzec WHERE wzw_NaglowekRaportuId IN (1) OR wzw_NaglowekStronyId IN (1)

SELECT wzw_Id, wzw_Nazwa FROM wy_Wzorzec WHERE wzw_StopkaRaportuId IN (1) OR wzw_StopkaStronyId IN (1)

select 1

SELECT * FROM kom_Parametr

SELECT ?=TYP_DATY FROM vwDataDokHandlowego

SELECT * FROM kom_KomunikacjaLog WHERE 1=0

SELECT dok_Id FROM dok__Dokument WHERE dok_Typ = 9 AND dok_MagId = 1 AND dok_OdbiorcaId = 1

select * from x_Tabela where x_Kolumna = 1

SELECT si_Id FROM im_SchematImportu WHERE si_Nazwa='x'

SELECT uz_Imie + ' ' + uz_Nazwisko AS ImieNazwisko FROM pd_Uzytkownik WHERE uz_Id=1

select uz_Id from pd_Uzytkownik where uz_Identyfikator='x'

select uz_Identyfikator from pd_Uzytkownik where uz_Id=1

SELECT TOP 1 kh_Id, adr_Id, adrh_Id FROM kh__Kontrahent AS a  INNER JOIN adr__Ewid AS b ON a.kh_Id=b.adr_IdObiektu INNER JOIN adr_Historia AS c ON b.adr_Id=c.adrh_IdAdresu  WHERE adr_TypAdresu=1 AND REPLACE(REPLACE(adr_NIP,'-','' ),' ','')='x' ORDER BY adrh_Id DESC

SELECT TOP 1 kh_Id, adr_Id, adrh_Id FROM kh__Kontrahent AS a  INNER JOIN adr__Ewid AS b ON a.kh_Id=b.adr_IdObiektu INNER JOIN adr_Historia AS c ON b.adr_Id=c.adrh_IdAdresu  WHERE adr_TypAdresu=1 AND kh_Symbol='x' ORDER BY adrh_Id DESC

SELECT pr_Id, adrh_Id, adr_Id FROM pr_Pracownik INNER JOIN adr__Ewid ON pr_Id=adr_IdObiektu INNER JOIN adr_Historia ON adr_Id=adrh_IdAdresu WHERE adr_TypAdresu=3 AND pr_Imie='x' AND pr_Nazwisko='x' AND pr_DataUrodzenia=1 ORDER BY adrh_Id DESC

SELECT adrh_Id FROM adr_Historia AS a INNER JOIN adr__Ewid AS b ON a.adrh_IdAdresu=b.adr_Id WHERE b.adr_IdObiektu=1 AND a.adrh_Nazwa='x' AND a.adrh_NazwaPelna='x' AND a.adrh_Miejscowosc='x' AND a.adrh_Kod='x' AND a.adrh_Adres='x' AND a.adrh_NIP='x'

EXEC spSel_DodajHistorieAdresowa 1, 1, 1, 'x', 'x', 'x', 'x', 'x', 'x', 'x'

EXEC spSel_DodajHistorieAdresowa 1, 1, 1, '', 'x', 'x', 'x', 'x', 'x', 'x'

SELECT tw_Id, tw_Symbol FROM tw__Towar WHERE tw_PodstKodKresk='x'

SELECT tw_Id, tw_Symbol FROM tw__Towar WHERE tw_Symbol='x'

SELECT tw_Id, tw_Symbol FROM tw__Towar WHERE tw_DostSymbol='x'

SELECT tw_Id, tw_Symbol FROM tw__Towar WHERE tw_Id=1

SELECT dks_Id FROM vwFinanseDokumentKasowy WHERE dks_IdDokumentAuto IN (1)

SELECT dks_Id FROM vwFinanseDokumentKasowy WHERE dks_Typ IN (17,18) AND dks_Status=1 AND dks_Data>=1 AND dks_Data<=1

SELECT op_Id FROM vwFinanseOperacjaBankowa WHERE op_Typ IN (19,20) AND op_Data>=1 AND op_Data<=1

SELECT kh_Id FROM kh__Kontrahent WHERE kh_Jednorazowy=0

SELECT dok_Id FROM dok__Dokument WHERE dok_DataWyst>=1 AND dok_DataWyst<=1 AND dok_Status<>2 AND dok_MagId=1 AND dok_Typ NOT IN ( 29, 30, 51 )
ORDER BY
	dok_Typ, dok_Podtyp, dok_DefiniowalnyId
,	dok_DataWyst
,	dok_Nr

SELECT dok_Id FROM dok__Dokument WHERE dok_DataWyst>=1 AND dok_DataWyst<=1 AND dok_Status<>2 AND dok_MagId=1 AND CASE WHEN dok_Typ IN( 29, 30, 51 ) THEN 0 WHEN dok_Typ IN (10,11) AND dok_Podtyp=1 THEN 0 ELSE 1 END=1ORDER BY
	dok_Typ, dok_Podtyp, dok_DefiniowalnyId
,	dok_DataWyst
,	dok_Nr

SELECT fwn_Id FROM dfw__FakturyWewnetrzne WHERE fwn_DataWyst>=1 AND fwn_DataWyst<=1 AND fwn_Status<>2 AND fwn_MagId=1 ORDER BY
	fwn_Typ, fwn_Podtyp
,	fwn_DataWyst
,	fwn_Nr

SELECT nzs_Id FROM nz_FinanseSplata  WHERE nzs_Data>=1   AND nzs_Data<=1   AND nzs_MetodaKasowa=1

SELECT TOP 1 rb_Id, rbh_Id FROM rb__RachBankowy AS a INNER JOIN rb_RachBankowyHistoria AS b ON a.rb_Id=b.rbh_IdRachunku WHERE rb_TypObiektu=0 AND rb_IdObiektu=1 AND rb_Podstawowy=1 AND rb_Status='N' ORDER BY rbh_Id DESC

SELECT fp_Id FROM sl_FormaPlatnosci WHERE fp_Nazwa='x' AND fp_Typ=3

SELECT fp_Id FROM sl_FormaPlatnosci WHERE fp_Nazwa='x' AND fp_Typ=2

SELECT fp_Id FROM sl_FormaPlatnosci WHERE fp_Nazwa='x' AND fp_Typ=1

SELECT TOP 1 uz_Id, uz_Identyfikator, uz_Nazwisko, uz_Imie FROM pd_Uzytkownik  WHERE   (CASE WHEN RTRIM(uz_Imie)='' THEN UPPER(uz_Nazwisko)      ELSE UPPER(RTRIM(uz_Imie)+' '+uz_Nazwisko)    END LIKE '%x%') OR   (CASE WHEN RTRIM(uz_Nazwisko)='' THEN UPPER(uz_Imie)      ELSE UPPER(RTRIM(uz_Nazwisko)+' '+uz_Imie)    END LIKE '%x%')  ORDER BY uz_Id

SELECT is_Id, is_Symbol, adrh_Id, adr_Id, adr_Ulica FROM is__Instytucja AS a INNER JOIN adr__Ewid AS b ON a.is_Id=b.adr_IdObiektu  INNER JOIN adr_Historia AS c ON b.adr_Id=c.adrh_IdAdresu WHERE b.adr_TypAdresu=5 AND adr_Nazwa='x' AND adr_Miejscowosc='x' ORDER BY adrh_IdAdresu DESC

SELECT is_Id, adrh_Id, adr_Id, adr_Ulica FROM is__Instytucja AS a INNER JOIN adr__Ewid AS b ON a.is_Id=b.adr_IdObiektu INNER JOIN adr_Historia AS c ON b.adr_Id=c.adrh_IdAdresu WHERE b.adr_TypAdresu=5 AND adr_Nazwa='x' AND adr_Miejscowosc='x' ORDER BY adrh_IdAdresu DESC

SELECT * FROM kom_FrParametr WHERE fpr_Id=1

SELECT tw_Id, tw_Rodzaj, tw_Opis, tw_Nazwa, tw_PKWiU, tw_DostSymbol, tw_IdGrupa, tw_Objetosc, tw_Masa, tw_Akcyza, tw_AkcyzaZaznacz, tw_AkcyzaKwota, tw_ObrotMarza, tw_OdwrotneObciazenie, tw_ProgKwotowyOO FROM tw__Towar WHERE tw_Symbol='x'

SELECT adrh_Id FROM adr_Historia AS a INNER JOIN adr__Ewid AS b ON a.adrh_IdAdresu=b.adr_Id WHERE b.adr_IdObiektu=1 AND a.adrh_Nazwa='x' AND a.adrh_NazwaPelna='x' AND a.adrh_Miejscowosc='x' AND a.adrh_Kod='x' AND a.adrh_Adres='x'

EXEC spSel_DodajHistorieAdresowa 1, 1, 1, 'x', 'x', 'x', 'x', 'x', 'x', ''

SELECT rbh_Id FROM rb_RachBankowyHistoria WHERE rbh_IdRachunku=1

SELECT a.dok_Id, CASE WHEN b.dok_Typ=51 THEN CONVERT(INT, NULL) ELSE a.dok_DoDokId END AS dok_DoDokId FROM dok__Dokument a  LEFT JOIN dok__Dokument b ON a.dok_DoDokId = b.dok_Id WHERE a.dok_DataWyst>=1 AND a.dok_DataWyst<=1  AND a.dok_MagId=( SELECT TOP 1 kom_IdMagazyn FROM kom_Parametr )  AND CASE WHEN a.dok_Typ IN( 12, 29, 30, 51 ) THEN 0   WHEN a.dok_Typ IN (10,11) AND a.dok_Podtyp=1 THEN 0   ELSE 1 END=1 ORDER BY a.dok_DataWyst

SELECT dok_Id FROM dok__Dokument WHERE dok_Status=1 AND dok_DataWyst>=1 AND dok_DataWyst<=1 AND dok_MagId=1 AND CASE WHEN dok_Typ IN( 29, 30, 51 ) THEN 0 WHEN dok_Typ IN (10,11) AND dok_Podtyp=1 THEN 0 ELSE 1 END=1

SELECT mag_Id, mag_Nazwa, mag_Glowny FROM sl_Magazyn WHERE mag_Status=1

SELECT mag_Id, mag_Nazwa, mag_Glowny FROM sl_Magazyn WHERE mag_Status=1 AND mag_Glowny=0

SELECT dok_Id, dok_NrPelny, dok_DataWyst FROM dok__Dokument WHERE dok_Typ=9 AND dok_MagId=1 AND dok_OdbiorcaId=1

SELECT mag_Id, mag_Nazwa FROM sl_Magazyn WHERE mag_Status=1

SELECT ks_Id, ks_Nazwa FROM dks_Kasa

SELECT rb_Id, rb_Nazwa, rb_Numer FROM rb__RachBankowy WHERE rb_TypObiektu=0 AND rb_Status='N'

SELECT * FROM kom_FrParametr WHERE fpr_Typ=1

SELECT DISTINCT tw_IdOpakowanie FROM tw__Towar WHERE tw_IdOpakowanie IS NOT NULL AND tw_Id IN (1)

SELECT adrh_Id, adrh_IdAdresu FROM adr_Historia AS a INNER JOIN adr__Ewid AS b ON a.adrh_IdAdresu=b.adr_Id WHERE adr_TypAdresu=1 AND adr_IdObiektu=1

SELECT wl_Id, wl_Symbol FROM sl_Waluta WHERE wl_Symbol='x' OR wl_Nazwa='x'

SELECT zw_Id FROM sl_Zawod WHERE zw_Kod='x'

SELECT TOP 1 gm_Id FROM sl_Gmina WHERE gm_KodGUS=1

SELECT MIN(gm_id) AS gm_id,gm_Powiat FROM sl_Gmina WHERE gm_nazwa='x' GROUP BY gm_powiat

SELECT si_nazwa FROM im_SchematImportu

SELECT sp_Nazwa FROM plb_Skladnik

select uz_Nazwisko + ' ' + uz_Imie AS Nazwa from pd_Uzytkownik where uz_Id=1

UPDATE pd__Podmiot SET pd_TypKadr=1

update pd_Uzytkownik SET uz_IdKasy=NULL

DELETE nz__Finanse WHERE nzf_IdKasy = 1

DELETE dks_Kasa WHERE ks_Id=1

SELECT woj_Id FROM sl_Wojewodztwo WHERE woj_Nazwa='x'

SELECT grk_Id FROM sl_GrupaKh WHERE grk_Nazwa='x'

select grp_Id from sl_GrupaPrac where grp_Nazwa='x'

SELECT ctw_Id FROM sl_CechaTw WHERE ctw_Nazwa='x'

SELECT ckh_Id FROM sl_CechaKh WHERE ckh_Nazwa='x'

SELECT grt_Id FROM sl_GrupaTw WHERE grt_Nazwa='x'

SELECT bo_Id FROM sl_BadanieOkresowe WHERE bo_Nazwa='x'

SELECT kbhp_Id FROM sl_KursBHP WHERE kbhp_Nazwa='x'

SELECT dzi_Id FROM sl_Dzial WHERE dzi_Nazwa='x'

SELECT stn_Id FROM sl_Stanowisko WHERE stn_Nazwa='x'

select robr_id from pd_RokObrotowy where robr_symbol='x'

SELECT okr_Id FROM pd_Okres WHERE okr_DataOd<=1 AND okr_DataDo>=1

SELECT TOP 1 wbn_Id FROM sl_WalutaBank WHERE wbn_Podstawowy>0

select stm_Id from st_MPK where stm_Nazwa='x'

select ko_Id from pk_PlanKont where ko_Nr='x'

select rks_Id from sl_RejestrKsiegowy where rks_Symbol='x'

SELECT gp_RokStartu, gp_McPierwszejWyplaty, gp_ZasilkiWyplaca FROM plb_Parametr WHERE gp_Id=1

SELECT pbo_Id FROM pr_BO WHERE pbo_IdPracownika=1

SELECT wtk_ID FROM sl_WalutaTabelaKursow
WHERE wtk_IdBanku=1 AND wtk_Data=1

SELECT vat_Id FROM sl_StawkaVAT WHERE vat_Symbol='x'

SELECT pa_Id FROM sl_Panstwo WHERE pa_Nazwa='x'

select stm_Id from st_mpk where stm_Nazwa='x'

SELECT gpru_Id FROM sl_BrevPrzyczynaRozwUmowy WHERE gpru_Nazwa='x'

select rb_Id from rb__RachBankowy where rb_TypObiektu=0 AND rb_Numer='x' AND rb_Bank='x'

SELECT uz_Id FROM pd_Uzytkownik WHERE LTRIM(RTRIM(uz_Imie + ' ' + uz_Nazwisko))=LTRIM(RTRIM('x x')) OR uz_Identyfikator='x'

SELECT te_Id FROM sl_TypEwidVAT WHERE te_Nazwa='x'

select os_Id from nz_OdsetkiKarne where os_DataOd=1

SELECT rod_Id FROM  sl_RodzajOdliczenia WHERE rod_Numer=1 OR rod_Nazwa='x'

SELECT rob_Id FROM sl_RodzajObnizki WHERE rob_Numer=1 OR rob_Nazwa='x'

SELECT sptr_Id FROM sl_PojTrasa WHERE sptr_Trasa='x' AND sptr_Km=1

SELECT wsp_Id FROM sl_WzorzecSkladnikaPlacowego WHERE wsp_Nazwa='x'

SELECT adrh_Id, adrh_IdAdresu FROM adr_Historia AS a INNER JOIN adr__Ewid AS b ON a.adrh_IdAdresu=b.adr_Id WHERE b.adr_TypAdresu=3 AND adr_IdObiektu=1

delete sl_RejestrKsiegowy

UPDATE pd__Podmiot SET pd_MiesiacPierwszejWyplaty=1

UPDATE pd__Podmiot SET pd_RokBoVoskBrev=1

SELECT kat_Id FROM sl_Kategoria WHERE kat_Nazwa='x'

SELECT rt_Id FROM sl_Rabat WHERE rt_Nazwa='x'

SELECT fp_Id FROM sl_FormaPlatnosci WHERE fp_Nazwa='x' AND fp_Typ=0 AND fp_Termin=1

SELECT sp_Id, sp_Typ FROM plb_Skladnik WHERE sp_Nazwa='x'

SELECT adrh_Id, adrh_IdAdresu FROM adr_Historia AS a INNER JOIN adr__Ewid AS b ON a.adrh_IdAdresu=b.adr_Id WHERE adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT pkr_Id FROM sl_PrzyczynaKorekty WHERE pkr_Nazwa='x'

SELECT * FROM sl_StawkaVat

SELECT pd_PodVATZarejestrowanyWUE, adr_Nazwa, adr_NazwaPelna, adr_Miejscowosc, adr_Kod, adr_Adres,  adr_NIP, adr_Ulica, adr_Telefon, adr_Faks, pa_Nazwa, pa_KodPanstwaUE, pd_NIPUE FROM adr__Ewid AS a LEFT JOIN sl_Panstwo AS b ON a.adr_IdPanstwo=b.pa_Id  INNER JOIN pd__Podmiot AS c ON a.adr_IdObiektu=c.pd_Id WHERE adr_TypAdresu=8

SELECT '' AS mag_Symbol, '' AS mag_Nazwa, '' AS mag_Opis, '' AS mag_Analityka

SELECT mag_Symbol, mag_Nazwa, mag_Opis, mag_Analityka FROM sl_Magazyn WHERE mag_Id=(SELECT TOP 1 kom_IdMagazyn FROM kom_Parametr)

SELECT mag_Symbol, mag_Nazwa, mag_Opis, mag_Analityka FROM sl_Magazyn WHERE mag_Id=1

SELECT kh_Id, kh_Symbol, kh_Rodzaj, adr_Nazwa, adr_NazwaPelna, adr_Miejscowosc, adr_Kod, adr_Adres, adr_NIP, kh_REGON, adr_Telefon, kh_EMail, kh_WWW, kh_Kontakt, kh_NrAnalitykaD, kh_NrAnalitykaO, kh_Pole1, kh_Pole2, kh_Pole3, kh_Pole4, kh_Pole5, kh_Pole6, kh_Pole7, kh_Pole8, rb_Bank, rb_Numer, adr_Faks, pa_Nazwa, pa_KodPanstwaUE, kh_PodVATZarejestrowanyWUE, kh_OdbDet, kh_Osoba FROM kh__Kontrahent AS a INNER JOIN adr__Ewid AS b ON a.kh_Id=b.adr_IdObiektu AND adr_TypAdresu=1 LEFT JOIN rb__RachBankowy AS c ON a.kh_Id=c.rb_IdObiektu AND rb_TypObiektu = 1 AND rb_Status='N' AND rb_Podstawowy=1 LEFT JOIN sl_Panstwo AS d ON b.adr_IdPanstwo=d.pa_Id  WHERE kh_Id=1

SELECT kh_Symbol, grk_Nazwa FROM kh__Kontrahent INNER JOIN sl_GrupaKh ON kh_IdGrupa=grk_Id WHERE kh_Id=1

SELECT kh_Symbol, ckh_Nazwa FROM kh__Kontrahent INNER JOIN kh_CechaKh ON ck_IdKhnt=kh_Id

SELECT kh_Symbol, kh_StatusAkcyza, kh_Akcyza, kh_MetodaKasowa, kh_CzynnyPodatnikVAT FROM kh__Kontrahent WHERE kh_Id=1

SELECT a.tw_Id, a.tw_IdPodstDostawca, a.tw_Rodzaj, a.tw_Symbol, a.tw_DostSymbol, a.tw_PodstKodKresk, a.tw_Nazwa, a.tw_Opis, a.tw_UrzNazwa,  a.tw_SWW, a.tw_PKWiU, a.tw_JednMiary, b.vat_Symbol AS SymVatSp, b.vat_Stawka AS ProcVatSp,  c.vat_Symbol AS SymVatZak, c.vat_Stawka AS ProcVatZak, tc_CenaNettoWaluta, tc_WalutaJedn,  tc_IdWalutaKurs, tc_WalutaId, e.tw_Symbol AS SymbolOp, a.tw_JednStanMin, a.tw_StanMin, a.tw_CzasDostawy,  f.kh_Symbol, a.tw_Objetosc, a.tw_CenaOtwarta, a.tw_Uwagi, tc_PodstawaKC,  a.tw_WagaEtykiet, a.tw_Pole1, a.tw_Pole2, a.tw_Pole3, a.tw_Pole4, a.tw_Pole5, a.tw_Pole6,  a.tw_Pole7, a.tw_Pole8, a.tw_DniWaznosc, d.tc_CenaNetto1, d.tc_CenaNetto2, d.tc_CenaNetto3,  d.tc_CenaNetto4, d.tc_CenaNetto5, d.tc_CenaNetto6, d.tc_CenaNetto7, d.tc_CenaNetto8, d.tc_CenaNetto9,  d.tc_CenaNetto10, d.tc_CenaBrutto1, d.tc_CenaBrutto2, d.tc_CenaBrutto3, d.tc_CenaBrutto4, d.tc_CenaBrutto5,  d.tc_CenaBrutto6, d.tc_CenaBrutto7, d.tc_CenaBrutto8, d.tc_CenaBrutto9, d.tc_CenaBrutto10, d.tc_CenaNetto0  FROM tw__Towar AS a LEFT JOIN sl_StawkaVAT AS b ON a.tw_IdVatSp=b.vat_Id  LEFT JOIN sl_StawkaVAT AS c ON a.tw_IdVatZak=c.vat_Id  INNER JOIN tw_Cena AS d ON a.tw_Id=d.tc_IdTowar  LEFT JOIN tw__Towar AS e ON a.tw_IdOpakowanie=e.tw_Id  LEFT JOIN kh__Kontrahent AS f ON a.tw_IdPodstDostawca=f.kh_Id  WHERE a.tw_Id=1

SELECT a.*, b.tw_Symbol FROM tw_Cena AS a INNER JOIN tw__Towar AS b ON a.tc_IdTowar=b.tw_Id WHERE tc_IdTowar=1

SELECT * FROM tw_Parametr

SELECT tw_Symbol, grt_Nazwa, grt_NrAnalityka FROM tw__Towar INNER JOIN sl_GrupaTw ON tw_IdGrupa=grt_Id WHERE tw_Id=1

SELECT tw_Symbol, ctw_Nazwa FROM tw__Towar INNER JOIN tw_CechaTw ON cht_IdTowar=tw_Id

SELECT tw_Symbol, tw_Akcyza, tw_AkcyzaZaznacz, tw_AkcyzaKwota, tw_ObrotMarza, tw_OdwrotneObciazenie, tw_ProgKwotowyOO FROM tw__Towar WHERE tw_Id=1

SELECT dok_NrPelny, rbw_Identyfikator AS dok_IdentPlatnKrotki, rbw_PelnyNumer AS dok_IdentPlatn, rb_Numer, dok_DefiniowalnyId, dok_Typ FROM nz__Finanse JOIN rb_RachBankowyWirtualny ON nzf_IdRachunkuWirtualnego = rbw_Id  LEFT JOIN rb__RachBankowy ON rbw_IdRachunku = rb_Id  LEFT JOIN dok__Dokument ON nzf_IdDokumentAuto = dok_Id WHERE nzf_IdDokumentAuto = 1

SELECT dok_NrPelny, ISNULL(dok_DataZakonczenia, CASE WHEN (dok_Typ IN (1,2,3,4,5,6,21) AND dok_Podtyp IN (0,1,2,5)) OR (dok_Typ=2 AND dok_Podtyp=3 AND dok_StatusEx=1)    THEN dok_DataMag   WHEN (dok_Typ=2 AND dok_Podtyp=3 AND dok_StatusEx=0) OR (dok_Typ=2 AND dok_Podtyp=4)    THEN (SELECT TOP 1 b.nzf_Data     FROM nz__Finanse AS a      LEFT JOIN nz_FinanseSplata AS s ON a.nzf_Id = s.nzs_IdDlugu       LEFT JOIN nz__Finanse AS b ON s.nzs_IdSplaty = b.nzf_Id     WHERE a.nzf_IdDokumentAuto = dok_Id AND a.nzf_Typ = 39     ORDER BY b.nzf_Data ASC)  ELSE dok_DataMag END) AS dok_DataZakonczenia, dok_DefiniowalnyId, dok_Typ FROM dok__Dokument WHERE dok_Typ NOT IN (9,10,11,12,13,29,35,36) AND dok_Id = 1

SELECT dok_NrPelny, dok_TypNrIdentNabywcy, dok_NrIdentNabywcy, dok_DefiniowalnyId, dok_Typ FROM dok__Dokument WHERE dok_Typ = 21 AND dok_TypNrIdentNabywcy > 0 AND dok_Id = 1

SELECT dok_NrPelny, ob_DokHanLp, pkr_Nazwa, dok_DefiniowalnyId, dok_Typ FROM dok_Pozycja  LEFT JOIN sl_PrzyczynaKorekty ON ob_PrzyczynaKorektyId = pkr_Id  LEFT JOIN dok__Dokument ON ob_DokHanId = dok_Id WHERE dok_Typ IN (5,6) AND ob_PrzyczynaKorektyId IS NOT NULL AND dok_Id = 1

SELECT adrh_Nazwa, adrh_NazwaPelna, adrh_Miejscowosc, adrh_Kod, adrh_Adres, adrh_NIP, kh_Symbol, pa_Nazwa, pa_KodPanstwaUE, kh_PodVATZarejestrowanyWUE  FROM adr_Historia AS a INNER JOIN adr__Ewid AS b ON a.adrh_IdAdresu=b.adr_Id  INNER JOIN kh__Kontrahent AS c ON b.adr_IdObiektu=c.kh_Id  LEFT JOIN sl_Panstwo AS d ON a.adrh_IdPanstwo=d.pa_Id  WHERE adrh_Id=1

SELECT pr_Nazwisko, pr_Imie, pr_Imie2, pr_ImieOjca, pr_ImieMatki, pr_DataUrodzenia,  pr_MiejsceUrodzenia, pr_NIP, adrh_Ulica, adrh_NrDomu, adrh_NrLokalu, adrh_Kod, adrh_Miejscowosc, adrh_Gmina, woj_Nazwa, pa_Nazwa, pr_PESEL, pa_Nazwa, pa_KodPanstwaUE  FROM pr_Pracownik AS a INNER JOIN adr__Ewid AS b ON a.pr_Id=adr_IdObiektu  INNER JOIN adr_Historia AS c ON b.adr_Id=c.adrh_IdAdresu  LEFT JOIN sl_Wojewodztwo AS d ON c.adrh_IdWojewodztwo=d.woj_Id LEFT JOIN sl_Panstwo AS e ON c.adrh_IdPanstwo=e.pa_Id WHERE adrh_Id=1

SELECT adrh_Id, adr_Id, is_Id, adrh_Nazwa, adrh_Ulica, adrh_NrDomu, adrh_Miejscowosc, adrh_Kod, adrh_Poczta, pa_Nazwa, pa_KodPanstwaUE  FROM adr_Historia AS a INNER JOIN adr__Ewid AS b ON a.adrh_IdAdresu=b.adr_Id INNER JOIN is__Instytucja AS c ON b.adr_IdObiektu=c.is_Id AND b.adr_TypAdresu=5 LEFT JOIN sl_Panstwo AS d ON a.adrh_IdPanstwo=d.pa_Id  WHERE adrh_Id=1

SELECT dks_Id FROM vwFinanseDokumentKasowy WHERE dks_IdDokumentAuto=1

SELECT mag_Symbol, mag_Nazwa FROM sl_Magazyn WHERE mag_Id=1

SELECT kh_Id, kh_Jednorazowy, adrh_Id, kh_Symbol, adrh_Nazwa, adrh_NazwaPelna, adrh_Miejscowosc, adrh_Kod, adrh_Adres, adrh_NIP, adrh_Telefon, adrh_Faks, pa_Nazwa, pa_KodPanstwaUE, kh_PodVATZarejestrowanyWUE  FROM adr_Historia AS a INNER JOIN adr__Ewid AS b ON a.adrh_IdAdresu=b.adr_Id LEFT JOIN sl_Panstwo AS d ON b.adr_IdPanstwo=d.pa_Id  INNER JOIN kh__Kontrahent AS c ON b.adr_IdObiektu=c.kh_Id WHERE adrh_Id=1

SELECT kat_Nazwa, kat_Podtytul FROM sl_Kategoria WHERE kat_Id=1

SELECT dok_Typ FROM dok__Dokument WHERE dok_Id=1 AND dok_Typ<>51

update poj_Eksploatacja set ppr_CzyVAT=1 where ppr_Id=1

update dkr_SladRewizyjny set srw_Operacja=1

UPDATE pd__Podmiot SET pd_TypKsiegowosci=1

UPDATE vat_Parametr SET vatp_GenTransNabycia=0, vatp_GenTransImport=0

UPDATE vat_Parametr SET vatp_GenTransNabycia=1, vatp_GenTransImport=1

SELECT jm_Przelicznik FROM tw_JednMiary WHERE jm_IdJednMiary='x' AND jm_IdTowar=1

SELECT pk_Imie + ' ' + pk_Nazwisko AS Kontakt FROM kh_Pracownik WHERE pk_Podstaw=1 AND pk_IdKh=1

SELECT dok_NrPelny FROM dok__Dokument WHERE dok_Id=1 AND dok_Typ=1 AND dok_Podtyp=1

SELECT dok_Typ, dok_Podtyp, dok_NrPelny FROM dok__Dokument WHERE dok_Id=1 AND dok_Typ<>51

SELECT dok_WartMag FROM dok__Dokument WHERE dok_Id=1

SELECT ISNULL(uz_Imie,'') +';'+ ISNULL(uz_Nazwisko,'') AS Osoba FROM pd_Uzytkownik WHERE ISNULL(uz_Imie,'') + ' ' + ISNULL(uz_Nazwisko,'')='x'

SELECT ISNULL(uz_Imie,'') +' '+ ISNULL(uz_Nazwisko,'') AS Osoba FROM pd_Uzytkownik WHERE ISNULL(uz_Imie,'') + ' ' + ISNULL(uz_Nazwisko,'')='x'

SELECT fp_Nazwa FROM sl_FormaPlatnosci WHERE fp_Id=1

SELECT vat_Symbol FROM sl_StawkaVAT WHERE vat_Id=1

SELECT ob_Znak*ob_WartMag AS ob_WartMag FROM dok_Pozycja WHERE ob_DokHanId=1 AND ob_DokHanLp=1

SELECT * FROM dok__Dokument WHERE 0=1

SELECT ob_Id, ob_IloscMag, ob_DokHanLp FROM dok_Pozycja WHERE ob_DokHanId=1 AND ob_Ilosc=1 AND ob_WartNetto=1

SELECT ob_Id, ob_IloscMag, ob_DokHanLp FROM dok_Pozycja WHERE ob_DokHanId=1 AND ob_TowId=1 AND ob_Ilosc=1 AND ob_WartNetto=1

SELECT * FROM dfw__FakturyWewnetrzne WHERE 0=1

SELECT ? = dd_Skrot FROM dok_DokumentDefiniowalny WHERE dd_Id = 1

SELECT dok_Id FROM dok__Dokument WHERE dok_Typ=1 AND dok_DoDokId=1 ORDER BY dok_DataWyst DESC

SELECT fwn_Id FROM dfw__FakturyWewnetrzne WHERE fwn_Typ=1 AND fwn_DoDokId=1 ORDER BY fwn_DataWyst DESC

SELECT vat_Id FROM vwStawkaVAT WHERE vat_Stawka=1

SELECT vat_Id FROM sl_StawkaVAT WHERE vat_Symbol='zw'

SELECT vat_Id FROM sl_StawkaVAT WHERE vat_Symbol='ex'

SELECT vat_Id FROM sl_StawkaVAT WHERE vat_Symbol='ue'

SELECT vat_Id FROM sl_StawkaVAT WHERE vat_Symbol='npo'

SELECT vat_Id FROM sl_StawkaVAT WHERE vat_Symbol='oo'

SELECT TOP 1 vat_Id FROM sl_StawkaVAT WHERE vat_Stawka=1 AND vat_Nazwa='Podatek VAT x%' AND vat_Symbol='x' AND vat_CzyWidoczna=0 ORDER BY vat_Pozycja

SELECT vat_Id FROM sl_StawkaVAT WHERE vat_Symbol=1

SELECT td_Id FROM sl_BrevTrescDok WHERE td_Domyslna=1 AND td_TypDokumentu = 1

SELECT TOP 1 fn_id FROM sl_FormatNumeracji WHERE fn_nazwa LIKE '%Nazwa listy płac%' AND fn_TypNumeru=1

SELECT TOP 1 fn_id FROM sl_FormatNumeracji WHERE fn_nazwa LIKE '%Listy płac%' AND fn_nazwa NOT LIKE '%Nazwa%' AND fn_TypNumeru=1

SELECT TOP 1 fn_id FROM sl_FormatNumeracji WHERE fn_TypNumeru=1

SELECT rb_Id FROM rb__RachBankowy
WHERE rb_IdObiektu = 1 AND rb_TypObiektu=2 AND rb_Status <> 'U' AND rb_Podstawowy > 0

SELECT * FROM nz__Finanse WHERE nzf_Id=-1

SELECT * FROM dfw_Vat WHERE 0=1

SELECT * FROM dok_VAT WHERE 0=1

DELETE pl_rachunekdoumowyCP
DELETE pl_umowaCP
DELETE pl_wyplataSkladnik
DELETE pl_wyplata
DELETE pl_umowaopraceSkladnik
DELETE pl_umowaoprace
DELETE pl_listaplac
DELETE sl_WzorzecSkladnikaPlacowego WHERE wsp_systemowy=0

UPDATE dkr__dokument SET dkr_IdDokImport=NULL, dkr_TypDokImport=NULL WHERE dkr_ImportPochodzenie=1 AND (dkr_TypDokImport IN (1,1,1,1,1,1))
UPDATE kpr__Ksiega SET kpr_IdDokImport=NULL, kpr_TypDokImport=NULL WHERE kpr_TypDokImport IN (1,1,1,1,1,1)

SELECT pr_Id, pr_Nazwisko, pr_Imie, pr_RodzajUbezp, pr_StopienNiepelnosprawnosci, pr_StopienNiezdolnosciDoPracy FROM pr_Pracownik

IF NOT EXISTS( SELECT adr_id FROM adr__Ewid WHERE adr_IdObiektu=1 AND adr_TypAdresu=9) BEGIN   DECLARE @maxId int   SELECT @maxId=isnull(MAX(adr_Id), 0)+1 FROM adr__Ewid   INSERT INTO adr__Ewid ( adr_id, adr_IdObiektu, adr_TypAdresu)  VALUES ( @maxId, 1, 9) END

UPDATE Tav_Ident SET ido_Wartosc=( SELECT isnull(MAX(adr_Id), 0)+1 FROM adr__Ewid) WHERE ido_Nazwa='adr__Ewid'

SELECT * FROM pl_UmowaOPraceSkladnik WHERE ups_IdWzorca=1

SELECT pd_MiesiacPierwszejWyplaty FROM pd__podmiot

SELECT * FROM plb_SzablonLP WHERE slp_Nazwa='Z Kestrowa'

SELECT TOP 1 pucp_RachPodatek, pucp_RachKUP FROM pl_ParametrUmowyCP

SELECT * FROM pl_UmowaCP

SELECT * FROM plb_UmowaCP

SELECT * FROM plb_UmowaCPPrzelewy

SELECT pr_bo.*, pr_Imie, pr_Nazwisko FROM pr_bo LEFT JOIN pr_Pracownik ON (pr_bo.pbo_IdPracownika=pr_pracownik.pr_id) ORDER BY pbo_IdPracownika

SELECT * FROM plb_ListaPlac LEFT OUTER JOIN sl_Kategoria ON lp_IdKategorii = kat_Id WHERE (1=0 AND (1 <= lp_DataWyplaty AND lp_DataWyplaty<=1)) OR (1=1 AND (1 <= lp_Miesiac AND lp_Miesiac<=1))

SELECT * , wyp_UbezpZdrowotne + wyp_UbezpZdrowotne2 as xml_UbezpZdrowotneRazem , wyp_ZUS - wyp_ZUSZasilki as xml_ZusBezZasilkow , wyp_ZusEmer1Firma+wyp_ZusRentFirma+wyp_ZusWypFirma+wyp_FEP as xml_ZusPracodawcy FROM plb_Wyplata WHERE wyp_IdListyPlac=1

SELECT * FROM pr_Pracownik WHERE pr_Id = (SELECT up_IdPracownika FROM plb_Umowa WHERE up_Id= ( SELECT wyp_IdUmowy FROM plb_Wyplata WHERE wyp_Id=1))

SELECT *, ru_ZUSEmer1Prac + ru_ZUSEmer2Prac + ru_ZUSRentPrac + ru_ZUSChorPrac as xml_RazemSkladkiPrac, ru_ZUSEmer1Firma + ru_ZUSRentFirma + ru_ZUSWypFirma + ru_FEP as xml_RazemSkladkiFirma, ru_UbezpZdrowotne + ru_UbezpZdrowotne2 as xml_SklZdrowotnaRazem, ru_Akord + ru_Prowizja as xml_AkordProwizja, ru_ZasilekChorobowy + ru_ZasilekMacierzynski + ru_ZasilekOpiekunczy + ru_ZasilekRodzinny as xml_ZasilkiRazem, ru_ZasilekChorobowy + ru_ZasilekMacierzynski + ru_ZasilekOpiekunczy + ru_SwiadczenieRehab as xml_WartZasilkiZUSOpodatkowane, ru_ZasilekRodzinny + ru_DodatekRodzinny + ru_ZasilekPielegnacyjny AS xml_WartZasilkiZUSNieopodatkowane FROM plb_RachunekDoUmowyCP LEFT OUTER JOIN sl_Kategoria ON ru_IdKategorii = kat_Id WHERE (1 <= ru_DataWystawienia AND ru_DataWystawienia <= 1)

SELECT * FROM pr_Pracownik WHERE pr_Id = (SELECT ucp_IdPracownika FROM plb_UmowaCP WHERE ucp_Id= ( SELECT ru_IdUmowy FROM plb_RachunekdoUmowyCP WHERE ru_Id=1))

SELECT * FROM adr__Ewid WHERE adr_IdObiektu=1 and adr_TypAdresu=3

SELECT *, CASE tel_Rodzaj WHEN 3 THEN 1 ELSE 0 END as Komorkowy FROM tel__Ewid WHERE tel_IdAdresu IN (SELECT adr_Id FROM adr__Ewid WHERE adr_TypAdresu = 3 and adr_IdObiektu=1)

SELECT * FROM rb__RachBankowy WHERE rb_TypObiektu = 2 AND rb_Status<>'U' AND rb_IdObiektu=1

SELECT * FROM adr__Ewid WHERE adr_IdObiektu=1 and adr_TypAdresu=4

SELECT * FROM is__Instytucja a INNER JOIN adr__Ewid b ON a.is_Id = b.adr_IdObiektu WHERE a.is_Rodzaj=1 AND b.adr_TypAdresu=5 AND is_Id=1

SELECT * FROM sl_GrupaPrac WHERE grp_Id=1

SELECT cpr_Id, cpr_Nazwa FROM pr_CechaPr INNER JOIN sl_CechaPr ON cp_IdCecha=cpr_Id WHERE cp_IdPrac=1

SELECT * FROM sl_Gmina WHERE gm_Id=1

SELECT * FROM sl_Wojewodztwo WHERE woj_Id=1

SELECT * FROM sl_Panstwo WHERE pa_Id=1

SELECT * FROM pl_UmowaOPrace

SELECT * FROM plb_Umowa

SELECT * FROM plb_UmowaPrzelewy

SELECT * FROM plb_UmowaKalendarz

SELECT * FROM plb_Skladnik

SELECT * FROM plb_SkladnikDefinicja

SELECT * FROM plb_SkladnikAbsencja

SELECT * FROM sl_WzorzecSkladnikaPlacowego

SELECT * FROM plb_UmowaSkladnik WHERE 0=1

SELECT * FROM plb_skladnikDefinicja WHERE 0=1

SELECT * FROM plb_UmowaZestawSkladnik WHERE 0=1

SELECT * FROM plb_UmowaZestaw WHERE upz_IdUmowy=1

SELECT dbo.fnMAKE_DOKPARAM_EXT( dd_DokTyp, dd_DokPodtyp, dd_Id ) AS IDENT, dd_Nazwa, dd_DokTyp, dd_DokPodtyp
FROM dok_DokumentDefiniowalny
WHERE (dd_PokazFiltr & ?) <> 0

SELECT * FROM im_ImportLog WHERE 1=0

SELECT * FROM im_ImportPrzeprowadzony WHERE 1=0

SELECT TOP 1 * FROM im_ImportPrzeprowadzony WHERE ip_Zrodlo IN (0, 1) ORDER BY ip_Id DESC

SELECT TOP 1 * FROM im_ImportPrzeprowadzony WHERE ip_Zrodlo=1 ORDER BY ip_Id DESC

SELECT a.*, b.uz_Nazwisko + ' ' + b.uz_Imie as Uzytkownik FROM im_ImportPrzeprowadzony a INNER JOIN pd_Uzytkownik b ON a.ip_IdOperatora = b.uz_Id WHERE ip_Id = 1

SELECT adrh_Nazwa, adrh_NazwaPelna, adrh_Adres, adrh_Kod, adrh_Miejscowosc, adrh_NIP FROM adr_Historia WHERE adrh_Id = 1

SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_IdDokImport = 1 AND kpr_TypDokImport = 1

SELECT prz_Id FROM prz__Przychod WHERE prz_IdDokImport = 1 AND prz_TypDokImport = 1

SELECT ev_Id,ev_Rodzaj FROM vat__EwidVAT WHERE ev_IdDokImport = 1 AND ev_TypDokImport = 1

SELECT dwew_Id FROM dw__Dokument WHERE dwew_IdDokImport = 1 AND dwew_TypDokImport = 1

SELECT ev_IdObiektu FROM vat__EwidVAT WHERE ev_IdDokImport = 1 AND ev_TypDokImport = 1 AND ev_TypObiektu = 1

SELECT dwew_IdObiektu FROM dw__Dokument WHERE dwew_IdDokImport = 1 AND dwew_TypDokImport = 1 AND dwew_TypObiektu = 1

SELECT ev_TypObiektu FROM vat__EwidVAT WHERE  ev_Id = 1

SELECT dwew_TypObiektu FROM dw__Dokument WHERE  dwew_Id = 1

UPDATE vat__EwidVAT SET ev_TypObiektu = 1, 								ev_IdObiektu = 1 								WHERE ev_Id = 1

UPDATE kpr__Ksiega SET kpr_TypObiektu = 1, 								kpr_IdObiektu = 1 								WHERE kpr_Id = 1

UPDATE prz__Przychod SET prz_TypObiektu = 1, 								prz_IdObiektu = 1 								WHERE prz_Id = 1

UPDATE dw__Dokument SET dwew_TypObiektu = 1, 					dwew_IdObiektu = 1 					WHERE dwew_Id = 1

UPDATE vat__EwidVAT SET 								ev_IdDokVATDod = 1 								WHERE ev_Id = 1

SELECT str_Specjalna10 FROM prz__StawkaRyczaltu WHERE str_Id = 1

SELECT D.sid_Id,VAT.vat_Symbol AS VAT,CASE sid_TypKwoty WHEN 0 THEN Kwota.cro_Opis2 WHEN 1 THEN kus_Nazwa WHEN 2 THEN sp_NazwaNaWydruku ELSE '' END AS Kwota,KP.cro_Opis2 AS Kartoteka,CASE sid_IdZrodloOpisu WHEN 1 THEN S_O.sop_Opis WHEN 2 THEN sid_OpisUzytkownika WHEN 6 THEN sid_OpisUzytkownika WHEN 11 THEN S_T.sltr_Tresc ELSE '('+Opis.cro_Opis2+')' END AS Opis FROM im_SchematImportuPozDekretu D LEFT OUTER JOIN im_SchematImportuKwotyUzytkownika ON sid_IdKwotyUzytkownika=kus_Id LEFT OUTER JOIN plb_Skladnik ON sid_IdSkladnikaPlacowego=sp_Id LEFT OUTER JOIN sl_StawkaVAT VAT ON sid_IdStawkiVat=VAT.vat_Id LEFT OUTER JOIN sl_Opis S_O ON sid_IdOpisu=S_O.sop_Id LEFT OUTER JOIN sl_Tresc S_T ON sid_IdTresciOperacji=S_T.sltr_Id LEFT OUTER JOIN sl_CROpis Kwota ON sid_IdKwoty=Kwota.cro_Id AND Kwota.cro_Typ=8 LEFT OUTER JOIN sl_CROpis KP ON sid_IdKartotekiPowiazanej=KP.cro_Id AND KP.cro_Typ=7 LEFT OUTER JOIN sl_CROpis Opis ON sid_IdZrodloOpisu=Opis.cro_Id AND Opis.cro_Typ=14 WHERE sid_IdSchematImportu=1

SELECT si_Id FROM im_SchematImportu WHERE si_Id <> 1 AND si_TypDokZrodlowego = 1 AND si_TypTransakcji = 1

SELECT si_Id FROM im_SchematImportu WHERE si_Id <> 1 AND si_TypDokZrodlowego = 1 AND si_TypTransakcji = 1 AND si_DowolnaKategoria = 1

SELECT si_Id FROM im_SchematImportu WHERE si_Id <> 1 AND si_TypDokZrodlowego = 1 AND si_TypTransakcji = 1 AND si_IdKatDokZrodlowego IS NULL

SELECT si_Id FROM im_SchematImportu WHERE si_Id <> 1 AND si_TypDokZrodlowego = 1 AND si_TypTransakcji = 1 AND si_IdKatDokZrodlowego = 1

SELECT si_Id FROM im_SchematImportu WHERE si_Id <> 1 AND si_TypDokZrodlowego = 1 AND si_IdKatDokZrodlowego IS NULL AND si_DowolnaKategoria = 1

SELECT si_Id FROM im_SchematImportu WHERE si_Id <> 1 AND si_TypDokZrodlowego = 1 AND si_IdKatDokZrodlowego = 1

SELECT si_Id FROM im_SchematImportu WHERE si_Id <> 1 AND (si_TypTransakcji = 1 OR si_TypTransakcji = -2) AND si_TypDokZrodlowego = 1 AND si_IdKatDokZrodlowego IS NULL AND si_DowolnaKategoria = 1

SELECT si_Id FROM im_SchematImportu WHERE si_Id <> 1 AND (si_TypTransakcji = 1 OR si_TypTransakcji = -2) AND si_TypDokZrodlowego = 1 AND (si_IdKatDokZrodlowego = 1 OR (si_IdKatDokZrodlowego IS NULL AND si_DowolnaKategoria = 1))

SELECT
		dok_Id as IdGrid
	,	dok_Id as Id
	,	dok_DataWyst as Data
	,	dok_Typ as Typ
	,	dok_Podtyp as Podtyp
	,	dok_NrPelny as NrPelny
	,	dok_NrPelnyOryg as NrPelnyOryg
	,	dok_KwWartosc as Netto
	,	dok_StatusKsieg as Import
    ,   dbo.fnNazwaTypuDokumentu(dbo.fnMAKE_DOKPARAM(dok_typ,dok_PodTyp)) AS NazwaTypu
	,	TypDlugi
FROM
(SELECT
		dok_Id
		,	dok_DataWyst
		,	dok_Typ
		,	dok_Podtyp
		,	dok_NrPelny
		,	dok_NrPelnyOryg
		,	dok_KwWartosc
		,	dok_StatusKsieg
		,	TypDlugi
		,	dok_MagId
		FROM
		vwImp_Handlowe
		UNION ALL
		SELECT
		fwn_Id AS dok_Id
		,	fwn_DataWyst AS dok_DataWyst
		,	fwn_Typ AS dok_Typ
		,	fwn_Podtyp AS dok_Podtyp
		,	fwn_NrPelny AS dok_NrPelny
		,	ORYGINAL AS	dok_NrPelnyOryg
		,	fwn_WartNetto AS dok_KwWartosc
		,	fwn_StatusKsieg AS dok_StatusKsieg
		,	TypDlugi
		,	fwn_MagId AS dok_MagId
		FROM
		vwImp_FakturyWewnetrzne
) AS DokHandlowe

SELECT
		IDENT as IdGrid
	,	IDENT as Id
	,	dok_Data
	,	dok_Typ
	,	dok_Podtyp
	,	NR_PELNY as NrPelny
	,	NR_ORYGNALU as NrPelnyOryg
	,	KWOTA as Netto
	,	STATUS_KSIEG as Import
    ,   dbo.fnNazwaTypuDokumentu(dbo.fnMAKE_DOKPARAM(dok_Typ,dok_Podtyp)) AS NazwaTypu
	,	dbo.fnMAKE_DOKPARAM(dok_Typ,dok_Podtyp) TypDlugi
FROM
	vwImp_KorektyKosztow

SELECT sto_Id as IdGrid, sto_Id as Id, sto_Data as Data,
convert( int, 1 ) as Typ,
sto_TypOper as Podtyp, sto_NrDok as NrPelny, sto_NrDok as NrPelnyOryg,
sto_Wartosc as Netto, sto_Import as Import,
dbo.fnNazwaTypuDokumentu(dbo.fnMAKE_DOKPARAM(convert( int, 1 ),sto_TypOper)) AS NazwaTypu,
dbo.fnMAKE_DOKPARAM(convert( int, 1 ),sto_TypOper) TypDlugi
FROM st_Operacja WHERE sto_TypOper in (
1, 1, 1, 1, 1, 1, 1 )

SELECT nzf_Id as IdGrid, nzf_Id as Id, nzf_Data as Data, nzf_Typ as Typ, convert( int, 0 ) as Podtyp,
nzf_NumerPelny as NrPelny, nzf_NumerPelny as NrPelnyOryg,
nzf_Wartosc as Netto, nzf_Import as Import,
dbo.fnNazwaTypuDokumentu( nzf_Typ ) AS NazwaTypu,
nzf_Typ AS TypDlugi
FROM nz__Finanse
WHERE nzf_Typ in ( 1, 1, 1, 1 )

SELECT nzf_Id as IdGrid, nzf_Id as Id, nzf_Data as Data, nzf_Typ as Typ, convert( int, 0 ) as Podtyp,
nzf_NumerPelny as NrPelny, nzf_NumerPelny as NrPelnyOryg,
nzf_Wartosc as Netto, nzf_Import as Import,
dbo.fnNazwaTypuDokumentu( nzf_Typ) AS NazwaTypu,
nzf_Typ AS TypDlugi
FROM nz__Finanse
WHERE nzf_Typ in ( 1 )

SELECT
	rk_Id as IdGrid
,	rk_id as Id
,	rk_Data as Data
,	convert(int,425) Typ
,	convert( int, 0 ) as Podtyp
,	 rk_Nr as NrPelny
,	 rk_Nr as NrPelnyOryg
,	 SALDO.rks_StanPoczatkowy+SALDO.rks_Saldo as Netto
,	 rk_StatusKsiegowy as Import
,	 dbo.fnNazwaTypuDokumentu( 425 ) AS NazwaTypu
,	convert(int,425) TypDlugi
FROM
			nz_RaportKasowy
left join	dbo.nz_RaportKasowyStan AS SALDO	on
				SALDO.rks_IdRaportu = rk_Id
			and rks_Id = ( SELECT MIN(rks_Id) FROM dbo.nz_RaportKasowyStan WHERE rks_IdRaportu = rk_Id)
WHERE
	rk_Zatwierdzony<>0

SELECT
	wb_Id as IdGrid
,	wb_id as Id
,	wb_Data as Data
,	convert(int,424) Typ
,	convert( int, 0 ) as Podtyp
,	 wb_Nr as NrPelny
,	 wb_Nr as NrPelnyOryg
,	 wb_SaldoKoncowe as Netto
,	 wb_StatusKsiegowy as Import
,	 dbo.fnNazwaTypuDokumentu( 424 ) AS NazwaTypu
,	convert(int,424) TypDlugi
FROM
			nz_WyciagBankowy
WHERE
	wb_Zatwierdzony<>0

SELECT nzk_Id as IdGrid, nzk_Id as Id, nzk_DataRealizacji as Data,
convert( int, 1) as Typ, convert( int, 0 ) as Podtyp,
nzk_NrPelny as NrPelny, nzk_NrPelny as NrPelnyOryg, nzk_Wartosc as Netto,
nzk_Import as Import,
dbo.fnNazwaTypuDokumentu( convert( int, 1)) AS NazwaTypu,
convert( int, 1) AS TypDlugi
FROM nz_Kompensata WHERE nzk_DataRealizacji is not null

SELECT * FROM (
SELECT 1 AS x
 ) AS UNSORTED_TABLE ORDER BY Typ, Data, dbo.fnVatSpNrDokumentuSortowanie( NrPelny )

SELECT mag_Symbol + ' ' + mag_Nazwa FROM sl_Magazyn WHERE mag_Id = 1

SELECT * FROM dok__Dokument WHERE 1=0

SELECT * FROM im_SchematImportu WHERE si_TypDokZrodlowego = 1 AND si_TypTransakcji = 1 AND si_DowolnaKategoria = 1

SELECT * FROM im_SchematImportu WHERE si_TypDokZrodlowego = 1 AND si_TypTransakcji = 1 AND si_IdKatDokZrodlowego IS NULL AND si_DowolnaKategoria = 0

SELECT * FROM im_SchematImportu WHERE si_TypDokZrodlowego = 1 AND si_TypTransakcji = 1 AND si_IdKatDokZrodlowego = 1

SELECT adrh_Nazwa, adrh_Adres, adrh_Kod, adrh_Miejscowosc, adrh_NIP FROM adr_Historia WHERE adrh_Id = 1

SELECT te_Rodzaj FROM sl_TypEwidVAT WHERE te_Id = 1

IF EXISTS( SELECT 1 )
	SELECT CONVERT( BIT, 1 )
ELSE
	SELECT CONVERT( BIT, 0 )

DELETE FROM im_SchematImportuPozDekretu

DELETE FROM im_SchematImportu

SELECT cro_Id,cro_Opis2 FROM sl_CROpis WHERE cro_Typ=8

SELECT cro_Id,cro_Typ,cro_Opis1,cro_Opis2
 FROM sl_CROpis
 WHERE cro_Typ IN (9,10,13) OR (cro_Typ=1 AND cro_Id<>0)
 ORDER BY cro_Typ,cro_Opis1

SELECT DISTINCT
kus_Id,
kus_Nazwa,
kus_Opis,
CONVERT(money,0) AS wartosc
FROM
im_SchematImportuPozDekretu RIGHT JOIN im_SchematImportuKwotyUzytkownika
on kus_Id = sid_IdKwotyUzytkownika
WHERE
sid_IdSchematImportu = 1

SELECT cro_Id,cro_Opis2 FROM sl_CROpis WHERE cro_Typ=14

SELECT vat_Id, vat_Nazwa FROM sl_StawkaVAT

SELECT * FROM vwTwParametrNazwaCeny

SELECT COUNT(*) FROM x_Tabela WHERE x_Kolumna=1 AND x_Kolumna=0

SELECT x_Kolumna,
CASE
	WHEN x_Kolumna>0 THEN
	'x '+ 1
	ELSE
		1
END AS x
FROM x_Tabela WHERE x_Kolumna=1
ORDER BY x_Kolumna

SELECT TOP 1 x_Kolumna FROM x_Tabela WHERE x_Kolumna>0 ORDER BY x_Kolumna DESC,1

SELECT ? = uz_Imie + ' ' + uz_Nazwisko FROM pd_Uzytkownik WHERE uz_Id=1

SELECT ?=sp_Nazwa FROM plb_Skladnik WHERE sp_Id=1

SELECT ? =
	CONVERT( BIT,
		CASE WHEN
			EXISTS
			(
				SELECT	ko_Id FROM pk_PlanKont
				WHERE	ko_IdRokuObrotowego=?
				AND		ko_Nr=?
			)
		THEN 1
		ELSE 0
		END
	)
;

SELECT
	? = kw_IdZrodla
,	? = ko_Powiazane
,	? = ko_Rozrachunkowe
,	? = ko_IdStawkiVAT
,	? = ko_IdKartoteki
FROM pk_PlanKont LEFT JOIN pk_Kartoteka ON ko_IdKartoteki = kw_Id
WHERE
		ko_IdRokuObrotowego=?
AND	ko_Nr=?
;

SELECT ?=1 FROM x_Tabela WHERE x_Kolumna=?

select ?=max(wbn_Id) from sl_WalutaBank where wbn_Podstawowy<>0;

SELECT ?=dkr_Id, ?=dkr_NrPelny,
?=CASE WHEN dkr_Status=1
	THEN CONVERT( BIT, 1 )
	ELSE CONVERT( BIT, 0 )
END
FROM dkr__Dokument
WHERE dkr_IdDokImport = ?
AND dkr_TypDokImport = ?

SELECT x_Kolumna FROM sl_RejestrKsiegowy WHERE x_Kolumna=1

SELECT nzf_IdObiektu FROM nz__Finanse WHERE nzf_IdDokumentAuto = 1 AND nzf_Typ in (39,40) AND nzf_Podtyp = 1

SELECT TOP 1 x_Kolumna from x_Tabela
WHERE x_Kolumna=1
AND x_Kolumna IN (1, 1)
AND x_Kolumna <=1
ORDER BY x_Kolumna DESC, 1 DESC

SELECT nzf_Id FROM nz__Finanse
WHERE
	nzf_IdDokumentAuto=1
AND 	nzf_Typ in (1,1)
AND	nzf_Podtyp = 1

SELECT nzf_Id FROM nz__Finanse
WHERE
	nzf_IdDokumentAuto=1
AND 	nzf_Typ in (1,1)

SELECT nzf_Id FROM nz__Finanse
WHERE
	nzf_IdDokumentAuto=1
AND ((nzf_Typ in (1,1)
AND nzf_Podtyp = 1)
OR (nzf_Typ in (1,1)
AND	nzf_Podtyp = 1))

SELECT
	isnull(adrh_Nazwa,'') AS adr_Nazwa
,	isnull(adrh_Ulica,'') AS adr_Ulica
,	isnull(adrh_NrDomu,'') AS adr_NrDomu
,	isnull(adrh_NrLokalu,'') AS adr_NrLokalu
,	isnull(adrh_Kod,'')	AS adr_Kod
,	isnull(adrh_miejscowosc,'') AS adr_Miejscowosc
,	isnull(adrh_nip,'')	AS adr_NIP
, isnull(adrh_NazwaPelna,'') AS adr_NazwaPelna
FROM adr_Historia WHERE adrh_Id = 1

SELECT ?=1 FROM x_Tabela WHERE x_Kolumna=1 AND x_Kolumna=1

SELECT ? = is_Rodzaj FROM is__Instytucja WHERE is_Id = ?;

SELECT x_Kolumna FROM sl_FormaPlatnosci WHERE fp_Id=1

SELECT * FROM plb_ListaPlac WHERE 0=1

SELECT * FROM plb_RachunekDoUmowyCP WHERE 0=1

SELECT ?=zpk_Id, ?=zpk_NrDokumentu FROM zpk__Ksiega WHERE zpk_IdDokImport = ?  AND zpk_TypDokImport = ?

SELECT ? = 1, ? = robr_Symbol FROM x_Tabela
INNER JOIN pd_RokObrotowy ON robr_Id = 1
WHERE x_Kolumna = ?

declare @typDok int
declare @idDok int
set @typDok = ?
set @idDok = ?
SELECT
	? = dkr_NrPelny
,	? = robr_Symbol
FROM
			dkr_DokImportowany
LEFT JOIN	dkr__Dokument		ON di_IdDekretu = dkr_Id
LEFT JOIN	pd_RokObrotowy		ON robr_Id = dkr_IdRoku
WHERE
	di_IdDokumentu = @idDok
AND di_TypDokumentu = @typDok
;

SELECT ? = dbo.[fnNazwaTypuDokumentuUniwersalna]( ? )

DECLARE @typ			INT
DECLARE @podtyp		INT
DECLARE @userTypedTyp	INT

SET @userTypedTyp = ?

SET @typ =		dbo.fnGETTYP( @userTypedTyp )
SET @podtyp =		dbo.fnGETPODTYP( @userTypedTyp )

SELECT	dd_Id AS IDENT,dd_Skrot AS SKROT, dd_Nazwa AS NAZWA
FROM	dok_DokumentDefiniowalny
WHERE	dd_DokTyp = @typ AND dd_DokPodtyp = @podtyp
;

SELECT cro_Id,cro_Opis2 FROM sl_CROpis WHERE cro_Typ=1

SELECT cro_Id,cro_Opis2 FROM sl_CROpis WHERE cro_Typ=7

SELECT cro_Id,cro_Opis2 FROM sl_CROpis WHERE cro_Typ=11

select ?=kw_IdZrodla from pk_Kartoteka where kw_Id = ?;

SELECT ?=st_Typ FROM st_SrodekTrwaly WHERE st_Id=1

SELECT ?=ko_Rozrachunkowe
FROM pk_PlanKont
LEFT JOIN pk_Kartoteka ON ko_IdKartoteki = kw_Id
WHERE ko_IdRokuObrotowego=? AND ko_Nr=?

declare @Nr AS varchar(50)
set @Nr = ?
select ?=rb_id,?=rb_Wirtualny from rb__RachBankowy
where rb_TypObiektu = 0
and rb_Status='N'
and rb_Numer = @Nr
;

SELECT sop_Id, sop_Opis FROM sl_Opis ORDER BY sop_Opis

SELECT sid_Id,sid_IdSchematImportu,sid_TypWiersza,sid_NrKonta,CAST('' AS VARCHAR(255)) AS sid_OpisKartoteka,sid_TypKwoty,CAST('' AS VARCHAR(255)) AS sid_KwotaWn,CAST('' AS VARCHAR(255)) AS sid_KwotaMa,CAST('' AS VARCHAR(255)) AS sid_OpisCenaPrzel,CAST('' AS VARCHAR(255)) AS sid_OpisStawkaVAT,sid_ProcentKwoty,CAST('' AS VARCHAR(255)) AS sid_Opis,sid_Strona,sid_IdKwoty,sid_IdKwotyUzytkownika,sid_IdZrodloOpisu,sid_OpisUzytkownika,sid_IdOpisu,sid_IdCenyDoPrzeliczen,sid_IdStawkiVAT,sid_IdKartotekiPowiazanej,sid_Pos,sid_IdSkladnikaPlacowego,sid_IdTresciOperacji,sid_IdKategoriiPozycji,CAST('' AS VARCHAR(255)) AS sid_NazwaKategoriiPozycji FROM im_SchematImportuPozDekretu WHERE sid_IdSchematImportu=1

SELECT cro_Id,cro_Typ,cro_Opis1,cro_Opis2
 FROM sl_CROpis WHERE cro_Typ IN (11,5) OR (cro_Typ=4 AND cro_Id<>0) OR (cro_Typ=7 AND cro_Id<>1)
 ORDER BY cro_Typ,cro_Opis1

declare @idOB int
declare @resultLen int
set @idOB = ?
set @resultLen = ?
select
	?=left((case when nzf_Typ= 19 then 'BP'
		else 'BW'
	end + ' z dnia '
	+		RIGHT('    '+LTRIM(STR( YEAR( nzf_Data ))),4)
	+	'-'+RIGHT('00'	+LTRIM(STR( MONTH( nzf_Data ))),2)
	+	'-'+RIGHT('00'	+LTRIM(STR( DAY( nzf_Data ))),2))
 	, @resultLen )
	from nz__Finanse
where nzf_Id = @idOB
;

declare @idOB int
declare @resultLen int
set @idOB = ?
set @resultLen = ?
select
	? =left(
	wb_Nr + ' ' +
		(case when nzf_Typ= 19 then 'BP'
		else 'BW'
	end + ' z dnia '
	+		RIGHT('    '+LTRIM(STR( YEAR( nzf_Data ))),4)
	+	'-'+RIGHT('00'	+LTRIM(STR( MONTH( nzf_Data ))),2)
	+	'-'+RIGHT('00'	+LTRIM(STR( DAY( nzf_Data ))),2))
	+	' '+nzf_Tytulem
	, @resultLen )
	from nz__Finanse left join nz_WyciagBankowyOperacjaBankowa on nzf_Id = wbo_IdOB
	left join nz_WyciagBankowy on wbo_IdWB = wb_Id
where nzf_Id = @idOB
;

declare @idOB int
declare @resultLen int
set @idOB = ?
set @resultLen = ?
select
	?=left(
	wb_Nr + ' ' + nzf_Tytulem
	, @resultLen )
	from nz__Finanse left join nz_WyciagBankowyOperacjaBankowa on nzf_Id = wbo_IdOB
	left join nz_WyciagBankowy on wbo_IdWB = wb_Id
where nzf_Id = @idOB
;

declare @idDK int
declare @resultLen int
set @idDK = ?
set @resultLen = ?
select
	?=left((case when nzf_Typ= 17 then 'KP'
		else 'KW'
	end + ' z dnia '
	+		RIGHT('    '+LTRIM(STR( YEAR( nzf_Data ))),4)
	+	'-'+RIGHT('00'	+LTRIM(STR( MONTH( nzf_Data ))),2)
	+	'-'+RIGHT('00'	+LTRIM(STR( DAY( nzf_Data ))),2))
 	, @resultLen )
	from nz__Finanse
where nzf_Id = @idDK
;

declare @idDK int
declare @resultLen int
set @idDK = ?
set @resultLen = ?
select
	? = left(
	nzf_NumerPelny + ' ' +
		(case when nzf_Typ= 17 then 'KP'
		else 'KW'
	end + ' z dnia '
	+		RIGHT('    '+LTRIM(STR( YEAR( nzf_Data ))),4)
	+	'-'+RIGHT('00'	+LTRIM(STR( MONTH( nzf_Data ))),2)
	+	'-'+RIGHT('00'	+LTRIM(STR( DAY( nzf_Data ))),2))
	+	' '+nzf_Tytulem
	, @resultLen )
	from nz__Finanse left join nz_RaportKasowyDokumentKasowy on nzf_Id = rkd_IdDK
	left join nz_RaportKasowy on rkd_IdRK = rk_Id
where nzf_Id = @idDK
;

declare @idDK int
declare @resultLen int
set @idDK = ?
set @resultLen = ?
select
	?=left(
	nzf_NumerPelny + ' ' + nzf_Tytulem
	, @resultLen )
	from nz__Finanse left join nz_RaportKasowyDokumentKasowy on nzf_Id = rkd_IdDK
	left join nz_RaportKasowy on rkd_IdRK = rk_Id
where nzf_Id = @idDK
;

SELECT poj_IdWlasciciela, poj_UzywanyJako FROM poj_Pojazd WHERE poj_Id = 1

SELECT TOP 1 IdMPK, Data FROM ( SELECT mk_IdMPK AS IdMPK, mk_Data AS Data FROM mk_Koszt WHERE mk_Id = 1 AND mk_Data <= 1 UNION SELECT pmk_IdMPK AS IdMPK, pmk_Data AS Data FROM mk_Przesuniecie WHERE pmk_IdKoszt = 1 AND pmk_Data <= 1 ) AS MPK ORDER BY Data DESC

exec sp_attach_single_file_db N'x', N'x'

exec dbo.sp_addextendedproperty N'x', N'x', NULL, NULL, NULL, NULL, NULL, NULL

EXEC dbo.sp_dropextendedproperty N'x', NULL, NULL, NULL, NULL, NULL, NULL

SELECT name FROM master.dbo.sysdatabases WHERE databasepropertyex( name, 'status' ) = 'ONLINE' and has_dbaccess(name)=1

SELECT 1 FROM [x]..pd__Podmiot WHERE pd_TypKsiegowosci = 0

SELECT 1 FROM [x]..pd__Podmiot WHERE pd_TypKadr=0 OR pd_TypKadr=1

SELECT 1 FROM [x]..se_Parametr WHERE se_Wizard=0

SELECT 1 FROM [x]..pr_Pracownik

SELECT CASE se_Wizard         WHEN 0 THEN 1 ELSE 0 END AS SelvanQx,       CASE pd_TypKsiegowosci WHEN 1 THEN 1 ELSE 0 END AS TallmarQx,       CASE pd_TypKsiegowosci WHEN 1 THEN 1 ELSE 0 END AS DorlentQx,       CASE pd_TypKsiegowosci WHEN 1 THEN 1 WHEN 1 THEN 1 ELSE 0 END AS KorvidQx,       CASE pd_TypKadr WHEN 1 THEN 1 ELSE 0 END AS KestrowQx,       CASE pd_TypKadr WHEN 1 THEN 1 ELSE 0 END AS BrevikQx FROM se_Parametr, pd__Podmiot

UPDATE se_parametr SET se_Wizard=0

DECLARE @ident AS int
set @ident = ?
SELECT ?=sop_Opis FROM sl_Opis WHERE sop_Id = @ident
;

SELECT rks_Id, rks_Symbol + ' - ' + rks_Nazwa FROM sl_RejestrKsiegowy ORDER BY rks_Symbol

select ?=min(rks_id) from sl_RejestrKsiegowy

declare @idSO int
set @idSO = ? /* input int - id opisu w slowniku*/
select ? =	/* output bit - czy istnieje */
convert( bit, case when exists( select sop_Id from sl_Opis where sop_Id = @idSO )
	then 1
	else 0
end );

declare @idRK int
set @idRK = ? /* input int - id rejestru*/
select ? =	/* output bit - czy istnieje */
convert( bit, case when exists(
	select rks_Id from sl_RejestrKsiegowy
	where rks_Id = @idRK )
	then 1
	else 0
end );

SELECT ?=wbn_Id FROM sl_WalutaBank WHERE wbn_Podstawowy=1;

UPDATE ap_Log SET al_IdAP=NULL WHERE al_IdAP = 1

SELECT * FROM ap__AP WHERE ap_Id = ?

SELECT rks_Symbol + ' - ' + rks_Nazwa as Nazwa FROM sl_RejestrKsiegowy WHERE rks_Id = 1

SELECT sop_Opis as Nazwa FROM sl_Opis WHERE sop_Id = 1

DECLARE @nrKonta AS TKonto
DECLARE @rokObrotowy AS INT
SET @rokObrotowy = ?
SET @nrKonta = ?
SELECT ? = CONVERT( bit, CASE WHEN EXISTS( SELECT ko_Id FROM pk_PlanKont
		WHERE ko_Nr = @nrKonta AND ko_IdRokuObrotowego = @rokObrotowy )
			THEN 1
			ELSE 0
		END )
;

SELECT ap_Id,ap_Nazwa,al_DataUruchomienia,al_OkresOd,al_OkresDo FROM vwAPRun;

SELECT YEAR(robr_DataDo) as Rok FROM pd_RokObrotowy WHERE robr_Id = 1

DECLARE @x INT
SET @x = ?

SELECT uz_Id FROM pd_Uzytkownik WHERE uz_Id = 1

SELECT ap_Id FROM ap__AP WHERE ap_Id = 1

SELECT ap_Id,ap_Nazwa FROM ap__AP WHERE ap_Id = 1

SELECT ? = COUNT(*) FROM sl_Magazyn a LEFT JOIN vwp_sl_magazyn b ON a.mag_Id = b.mag_Id WHERE b.mag_Id IS NULL

SELECT ? = mag_Symbol + ' ' + mag_Nazwa FROM vwp_sl_magazyn WHERE mag_Id = 1

SELECT si_Id, si_Nazwa FROM im_SchematImportu
WHERE si_TypDokZrodlowego = ( 3 + 60*0x10000 )
;

declare @symbolRK [TSymbolKrotkiV]
set @symbolRK=?
select ?=rks_Id from sl_RejestrKsiegowy
where rks_Symbol = @symbolRK
;

select top 1 ?=rks_Id from sl_RejestrKsiegowy
;

DECLARE @idRK INT
SET @idRK=?
SELECT ?=rks_Symbol FROM sl_RejestrKsiegowy
WHERE rks_Id=@idRK
;

declare @idDekretu int
set @idDekretu = ?
select di_TypDOkumentu TYP, di_IdDokumentu IDENT from dbo.dkr_DokImportowany
where di_IdDekretu = @idDekretu
;

declare @typDok int
declare @idDok int
set @typDok = ?
set @idDok = ?
select ? = convert( bit,case when exists(
select di_Id from dkr_DokImportowany
where di_TypDokumentu = @typDok and	di_IdDokumentu = @idDok )
		then 1
		else 0
		end )
;

declare @typOperacji int		-- typ operacji na środku trwałym
set @typOperacji = ?
select
	sto_Id							IDENT
,	CONVERT(bit,1)					WYBRANO		-- miejsce w rs na potrzeby grida edycyjnego
,	sto_Data						DATA
,	sto_NrDok						NR_DOK
,	st_Typ							TYP_ST
,	st_Nazwa+' ('+st_NrInw+')'		NAZWA_ST
,	sto_Wartosc						WARTOSC
,	sto_WartoscBil					WARTOSC_BILANSOWA
,	IsNull( kat_Nazwa, '(brak)')	KATEGORIA
,	CONVERT(int,0)					ID_SCHEMATU	-- miejsce w rs na potrzeby grida edycyjnego
from st_Operacja
	left join st_SrodekTrwaly on sto_IdSrodka = st_Id
	left join sl_Kategoria on sto_IdKategorii = kat_Id
where sto_TypOper = @typOperacji
and sto_Import = 0				-- in ( 0, 2 )		status importu: nowy, zmieniony po imporcie
 ORDER BY sto_Data, sto_Id
;

DECLARE @idO INT
SET @idO=?
SELECT ?=sto_IdKategorii,?=st_Typ
FROM st_Operacja
LEFT JOIN st_SrodekTrwaly ON sto_IdSrodka=st_Id
WHERE sto_Id=@idO
;

SELECT grt_Id, grt_Nazwa FROM sl_GrupaTw ORDER BY grt_Nazwa

select nzf_TerminPlatnosci as Nazwa, SUM(CASE WHEN nzf_Typ = 39 THEN nzf_Wartosc ELSE 0 END) as WartoscNal,  SUM(CASE WHEN nzf_Typ = 40 THEN nzf_Wartosc ELSE 0 END) as WartoscZob, SUM(CASE WHEN nzf_Typ = 39 THEN nzf_Wartosc WHEN nzf_Typ = 40 THEN -1 * nzf_Wartosc ELSE 0 END) as Roznica FROM nz__Finanse  INNER JOIN adr__Ewid ON nzf_IdAdresu = adr_Id   GROUP BY nzf_TerminPlatnosci

select dbo.fnNazwaOkresu('wk', nzf_TerminPlatnosci) as Nazwa, SUM(CASE WHEN nzf_Typ = 39 THEN nzf_Wartosc ELSE 0 END) as WartoscNal,  SUM(CASE WHEN nzf_Typ = 40 THEN nzf_Wartosc ELSE 0 END) as WartoscZob, SUM(CASE WHEN nzf_Typ = 39 THEN nzf_Wartosc WHEN nzf_Typ = 40 THEN -1 * nzf_Wartosc ELSE 0 END) as Roznica FROM nz__Finanse  INNER JOIN adr__Ewid ON nzf_IdAdresu = adr_Id   GROUP BY dbo.fnNazwaOkresu('wk', nzf_TerminPlatnosci)

select dbo.fnNazwaOkresu('mm', nzf_TerminPlatnosci) as Nazwa, SUM(CASE WHEN nzf_Typ = 39 THEN nzf_Wartosc ELSE 0 END) as WartoscNal,  SUM(CASE WHEN nzf_Typ = 40 THEN nzf_Wartosc ELSE 0 END) as WartoscZob, SUM(CASE WHEN nzf_Typ = 39 THEN nzf_Wartosc WHEN nzf_Typ = 40 THEN -1 * nzf_Wartosc ELSE 0 END) as Roznica FROM nz__Finanse  INNER JOIN adr__Ewid ON nzf_IdAdresu = adr_Id   GROUP BY dbo.fnNazwaOkresu('mm', nzf_TerminPlatnosci)

select datepart(yyyy, nzf_TerminPlatnosci) as Nazwa, SUM(CASE WHEN nzf_Typ = 39 THEN nzf_Wartosc ELSE 0 END) as WartoscNal,  SUM(CASE WHEN nzf_Typ = 40 THEN nzf_Wartosc ELSE 0 END) as WartoscZob, SUM(CASE WHEN nzf_Typ = 39 THEN nzf_Wartosc WHEN nzf_Typ = 40 THEN -1 * nzf_Wartosc ELSE 0 END) as Roznica FROM nz__Finanse  INNER JOIN adr__Ewid ON nzf_IdAdresu = adr_Id   GROUP BY datepart(yyyy, nzf_TerminPlatnosci)

SELECT 1 as Id, twp_NazwaCeny1 + ' netto' as cena FROM tw_Parametr WHERE twp_NazwaCeny1 <> ''

SELECT tw_Id, tw_Rodzaj, tw_Symbol, tw_Nazwa, tw_JednMiary, tw_Uwagi, grt_Nazwa, vat_Symbol    FROM tw__Towar LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id INNER JOIN tw_Cena ON tw_Id = tc_IdTowar INNER JOIN sl_StawkaVAT ON tw_IdVatSp = vat_Id LEFT JOIN tw_JednMiary ON jm_IdTowar=tw_Id AND jm_IdJednMiary=tw_JednStanMin

SELECT twp_NazwaCeny1, twp_WalutaCeny1 FROM tw_Parametr

SELECT twp_WalutaCeny1 FROM tw_Parametr

SELECT mag_Id FROM vwp_sl_magazyn

SELECT dbo.fnNazwaOkresu('wk', 1)

SELECT dbo.fnNazwaOkresu('mm', 1)

SELECT SUM(nzf_WartoscPierwotna) FROM nz__Finanse WHERE (1 = 1 AND 1 = 1) AND nzf_Status = 1  AND nzf_Typ = 1

SELECT rb_Id, rb_Nazwa, rb_IdWaluty FROM x_Tabela WHERE rb_TypObiektu = 1 AND rb_Status = 'N' AND rb_Id IN (SELECT DISTINCT nzf_IdRachunku FROM nz__Finanse WHERE nzf_Typ IN (19,20) OR nzf_Typ = 38 AND nzf_WartoscWaluta <> 0)

SELECT SUM( dbo.fnFin_WartoscOperacjiBank( nzf_Id, 1 ) ) as kwota FROM nz__Finanse WHERE nzf_IdRachunku = 1 AND nzf_Typ = 1 AND (1 = 1 AND 1 = 1)

SELECT ks_Id, ks_Nazwa, nzf_IdWaluty FROM vwp_dks_Kasa  INNER JOIN nz__Finanse ON ks_Id = nzf_IdKasy WHERE nzf_Typ IN (17,18)  GROUP BY ks_Id, ks_Nazwa, nzf_IdWaluty UNION SELECT ks_Id, ks_Nazwa, nzf_IdWaluty = CASE WHEN ks_Wielowalutowa = 1 THEN kso_Waluta ELSE ks_Waluta END FROM vwp_dks_Kasa   INNER JOIN dks_KasaBO ON ks_Id = kso_IdKasy

SELECT SUM(nzf_WartoscWaluta) as kwota FROM nz__Finanse WHERE nzf_IdKasy = 1 AND nzf_Typ = 1 AND (1 = 1 AND 1 = 1) AND nzf_Status = 1 AND nzf_IdWaluty = 'x'

SELECT dbo.fnMAKE_DOKPARAM(dok_Typ, dok_Podtyp) as typ,
(dok_WartNetto) AS dok_WartNetto,
(dok_WartVAT) AS dok_WartVAT,
(dok_WartBrutto) AS dok_WartBrutto,
(dok_WartMag) AS dok_WartMag,
(dok_WartUsNetto) AS dok_WartUsNetto,
(CASE WHEN dok_Typ IN (5,6,67) THEN ISNULL((SELECT SUM (ob_Znak*ob_WartNetto)  FROM dok_Pozycja WHERE ob_dokHanId = dok_Id AND ob_TowRodzaj = 4),0) ELSE dok_WartOpWyd - dok_WartOpZwr END) AS opakowania
FROM dok__Dokument
WHERE dok_Status <> 1 AND dbo.fnMAKE_DOKPARAM(dok_Typ, dok_Podtyp) IN (1)   AND 1 = 1

SELECT dbo.fnMAKE_DOKPARAM(dok_Typ, dok_Podtyp) as typ, dok_DoDokId,
SUM(CASE dok_Typ WHEN 35 THEN dok_WartNetto*-1 WHEN 36 THEN dok_WartNetto*-1 ELSE dok_WartNetto END) AS dok_WartNetto,
SUM(dok_WartMag) AS dok_WartMag,
SUM(dok_WartUsNetto) AS dok_WartUsNetto,
SUM(dok_WartOpWyd - dok_WartOpZwr) AS opakowania
FROM dok__Dokument
WHERE dok_Status <> 1 AND dbo.fnMAKE_DOKPARAM(dok_Typ, dok_Podtyp) IN (1)   AND 1 = 1
GROUP BY dbo.fnMAKE_DOKPARAM(dok_Typ, dok_Podtyp), dok_DoDokId

SELECT wynik.typ, wynik.dok_DoDokId, wynik.dok_WartNetto, wynik.dok_WartMag, wynik.dok_WartUsNetto, wynik.opakowania, numery.dok_DoDokNrPelny
FROM (SELECT 1 AS x)
wynik LEFT JOIN
(
 SELECT DISTINCT dok_DoDokId, dok_DoDokNrPelny
 FROM dok__Dokument
) numery
ON wynik.dok_DoDokId = numery.dok_DoDokId

SELECT NULL,
ISNULL(SUM(dok_WartNetto),0) AS dok_WartNetto,
ISNULL(SUM(dok_WartMag),0) AS dok_WartMag,
ISNULL(SUM(dok_WartUsNetto),0) AS dok_WartUsNetto,
ISNULL(SUM(dok_WartOpWyd - dok_WartOpZwr),0) AS opakowania,dok_Status
,dok_MagId, dok_OdbiorcaId
FROM dok__Dokument
WHERE dok_Status <> 1 AND dok_typ = 9   AND 1 = 1 GROUP BY dok_Status, dok_MagId, dok_OdbiorcaId

SELECT zam.dok_Typ, zam.dok_Status,
SUM(zam.dok_WartNetto) AS dok_WartNetto,
SUM(zam.dok_WartBrutto) AS dok_WartBrutto,
ISNULL(SUM(nzf_WartoscWaluta),0) AS dok_KwGotowka
FROM dok__Dokument zam
LEFT JOIN nz__Finanse k on zam.dok_id = k.nzf_idDokumentAuto
WHERE zam.dok_Typ = 1   AND 1 = 1
GROUP BY zam.dok_Typ, zam.dok_Status
UNION ALL
SELECT zam.dok_Typ, zam.dok_Status,
SUM(zam.dok_WartNetto) AS dok_WartNetto,
SUM(zam.dok_WartBrutto) AS dok_WartBrutto,
0 AS dok_KwGotowka
FROM dok__Dokument zam
WHERE zam.dok_Typ = 1   AND 1 = 1
GROUP BY zam.dok_Typ, zam.dok_Status
UNION ALL
SELECT zam.dok_Typ, zam.dok_Status,
0 AS dok_WartNetto,
0 AS dok_WartBrutto,
SUM(ISNULL(fszal.dok_WartBrutto,0) + ISNULL(kor.dok_WartBrutto,0)) AS dok_KwGotowka
FROM dok__Dokument zam
LEFT JOIN dok__Dokument fszal ON zam.dok_Id = fszal.dok_DoDokId AND fszal.dok_typ = 2 AND fszal.dok_podtyp IN (3,4,5)
LEFT JOIN dok__Dokument kor ON fszal.dok_Id = kor.dok_DoDokId AND kor.dok_typ = 6 AND kor.dok_podtyp = 2
WHERE zam.dok_Typ = 1   AND 1 = 1
GROUP BY zam.dok_Typ, zam.dok_Status

SELECT TOP 1 wbn_Id FROM sl_WalutaBank WHERE wbn_Podstawowy = 1

select dbo.fnMAKE_DOKPARAM_EXT( dd_DokTyp, dd_DokPodtyp, dd_Id ) as TypDlugi, dd_Nazwa, dd_Skrot
from dok_DokumentDefiniowalny
where dbo.fnMAKE_DOKPARAM( dd_DokTyp, dd_DokPodtyp ) in (1)

SELECT TOP 1 wk_Zakup FROM sl_WalutaKurs WHERE wk_Symbol = 'x' ORDER BY wk_Data DESC

SELECT TOP 1 wk_Sredni FROM sl_WalutaKurs WHERE wk_Symbol = 'x' ORDER BY wk_Data DESC

SELECT TOP 1 wk_Sprzedaz FROM sl_WalutaKurs WHERE wk_Symbol = 'x' ORDER BY wk_Data DESC

SELECT SUM(dok_WartNetto) as netto,  SUM(dok_WartBrutto) as brutto  FROM dok__Dokument  WHERE dok_Status <> 2 AND dbo.fnMAKE_DOKPARAM(dok_Typ, dok_Podtyp) IN (1) AND dok_DataWyst = 1

SELECT SUM(dok_WartNetto) as netto,  SUM(dok_WartBrutto) as brutto  FROM dok__Dokument  WHERE dok_Status <> 2 AND dbo.fnMAKE_DOKPARAM(dok_Typ, dok_Podtyp) IN (1) AND 1 = 1

SELECT SUM(dok_WartNetto) as netto,
 SUM(dok_WartBrutto) as brutto,
 COUNT(dok_WartNetto) as liczba
 FROM dok__Dokument
 WHERE dok_Status <> 2 AND dok_DoDokId IS NULL
   AND dbo.fnMAKE_DOKPARAM(dok_Typ, dok_Podtyp) IN (1) AND 1 = 1

SELECT SUM(dok_WartNetto) as netto, SUM(dok_WartBrutto) as brutto,  COUNT(dok_WartNetto) as liczba  FROM dok__Dokument  WHERE dok_Status <> 2 AND dok_Typ = 1 AND dok_DataWyst = 1

SELECT SUM(dok_WartNetto) as netto, SUM(dok_WartBrutto) as brutto,  COUNT(dok_WartNetto) as liczba  FROM dok__Dokument  WHERE dok_Status <> 2 AND dok_Typ = 1 AND dok_DataWyst = 1 AND (dok_Status & 1 = 0)

SELECT SUM(dok_WartNetto) as netto, SUM(dok_WartBrutto) as brutto,  COUNT(dok_WartNetto) as liczba  FROM dok__Dokument  WHERE dok_Status <> 2 AND dok_Typ = 1 AND (dok_Status & 1 = 0)

SELECT SUM(nzf_WartoscWaluta) as suma  FROM nz__Finanse  WHERE nzf_Typ = 39 AND nzf_TerminPlatnosci = 1

SELECT SUM(nzf_WartoscWaluta) as suma  FROM nz__Finanse  WHERE nzf_Typ = 39 AND nzf_Data = 1

SELECT SUM(nzf_WartoscWaluta) as suma  FROM nz__Finanse  WHERE nzf_Typ = 40 AND nzf_TerminPlatnosci = 1

SELECT SUM(nzf_WartoscWaluta) as suma  FROM nz__Finanse  WHERE nzf_Typ = 40 AND nzf_Data = 1

SELECT SUM(CASE WHEN nzf_Typ = 17 THEN nzf_WartoscWaluta ELSE 0 END) as wplaty,  SUM(CASE WHEN nzf_Typ = 18 THEN nzf_WartoscWaluta ELSE 0 END) as wyplaty  FROM nz__Finanse  INNER JOIN vwp_dks_Kasa ON ks_Id = nzf_IdKasy  WHERE nzf_Typ IN (17, 18) AND nzf_Data = 1

SELECT SUM(CASE WHEN nzf_Typ = 19 THEN nzf_Wartosc ELSE 0 END) as wplaty,  SUM(CASE WHEN nzf_Typ = 20 THEN nzf_Wartosc ELSE 0 END) as wyplaty  FROM nz__Finanse  WHERE nzf_Typ IN (19, 20) AND nzf_Data = 1

SELECT SUM(CASE WHEN nzf_Typ = 19 THEN nzf_Wartosc ELSE 0 END) as wplaty,  SUM(CASE WHEN nzf_Typ = 20 THEN nzf_Wartosc ELSE 0 END) as wyplaty  FROM nz__Finanse  WHERE nzf_Typ IN (19, 20) AND nzf_Data = 1 AND nzf_IdRachunku IN (SELECT rb_Id FROM vwp_rb__RachBankowy)

SELECT ks_Id FROM vwp_dks_Kasa WHERE ks_Id = 1

SELECT ks_Id FROM vwp_dks_Kasa

SELECT rb_Id, rb_Nazwa FROM x_Tabela WHERE rb_Status<>'U' AND rb_TypObiektu = 1

SELECT ? = mag_Symbol + ' ' + mag_Nazwa FROM sl_magazyn WHERE mag_Id = 1 ORDER BY mag_Symbol, mag_Nazwa

SELECT dok_Id, dok_Podtyp, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto, dok_WartVat, dok_WartBrutto, dok_WartMag, dok_WartUsNetto, (CASE WHEN dok_Typ IN (5,6) THEN ISNULL((SELECT SUM (ob_Znak*ob_WartNetto)  FROM dok_Pozycja WHERE ob_dokHanId = dok_Id AND ob_TowRodzaj = 4),0) ELSE dok_WartOpWyd - dok_WartOpZwr END) AS dok_WartOpak FROM dok__Dokument WHERE dok_Status<>2   GROUP BY dok_Id, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto, dok_WartVat, dok_WartBrutto, dok_WartMag, dok_WartUsNetto, dok_WartOpWyd, dok_WartOpZwr, dok_Typ, dok_Podtyp ORDER BY dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_Id

SELECT dok_Id, dok_Podtyp, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto, dok_WartVat, dok_WartBrutto
, (CASE WHEN (dok_Typ IN (2) AND dok_Podtyp IN (4)) THEN 0 ELSE dok_WartMag END)AS dok_WartMag
, (CASE WHEN (dok_Typ IN (2) AND dok_Podtyp IN (4)) THEN 0 ELSE dok_WartUsNetto END)AS dok_WartUsNetto
, (CASE WHEN dok_Typ IN (5,6) THEN ISNULL((SELECT SUM (ob_Znak*ob_WartNetto)  FROM dok_Pozycja WHERE ob_dokHanId = dok_Id AND ob_TowRodzaj = 4),0)
WHEN (dok_Typ IN (2) AND dok_Podtyp IN (4)) THEN 0
ELSE dok_WartOpWyd - dok_WartOpZwr END)
AS dok_WartOpak
FROM dok__Dokument
WHERE dok_Status<>2
GROUP BY dok_Id, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto
, dok_WartVat, dok_WartBrutto, dok_WartMag, dok_WartUsNetto, dok_WartOpWyd, dok_WartOpZwr, dok_Typ, dok_Podtyp
ORDER BY dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_Id

SELECT dok_Id, dok_DataOtrzym, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto, dok_WartVat, dok_WartBrutto, dok_WartMag, dok_WartUsNetto, (CASE WHEN dok_Typ IN (5,6) THEN ISNULL((SELECT SUM (ob_Znak*ob_WartNetto)  FROM dok_Pozycja WHERE ob_dokHanId = dok_Id AND ob_TowRodzaj = 4),0) ELSE dok_WartOpWyd - dok_WartOpZwr END) AS dok_WartOpak FROM dok__Dokument WHERE dok_Status<>2   GROUP BY dok_Id, dok_DataOtrzym, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto, dok_WartVat, dok_WartBrutto, dok_WartMag, dok_WartUsNetto, dok_WartOpWyd, dok_WartOpZwr, dok_Typ ORDER BY dok_DataOtrzym, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_Id

SELECT dok_Id, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, CASE dok_Typ WHEN 35 THEN dok_WartNetto*-1 WHEN 36 THEN dok_WartNetto*-1 ELSE dok_WartNetto END AS dok_WartNetto,  dok_WartMag,  dok_WartUsNetto,  (dok_WartOpWyd-dok_WartOpZwr) AS dok_WartOpak FROM dok__Dokument WHERE dok_Status<>2   GROUP BY dok_Id, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto, dok_WartMag, dok_WartUsNetto, dok_WartOpWyd, dok_WartOpZwr, dok_Typ ORDER BY dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_Id

SELECT zam.dok_Id, zam.dok_DataWyst, zam.dok_NrPelny, zam.dok_NrPelnyOryg, zam.dok_WartNetto, zam.dok_WartBrutto,
SUM(ISNULL(fszal.dok_WartBrutto,0) + ISNULL(kor.dok_WartBrutto,0)) AS nzf_wartosc
FROM dok__Dokument zam
LEFT JOIN dok__Dokument fszal ON zam.dok_Id = fszal.dok_DoDokId AND fszal.dok_typ = 2 AND fszal.dok_podtyp IN (3,4,5)
LEFT JOIN dok__Dokument kor ON fszal.dok_Id = kor.dok_DoDokId AND kor.dok_typ = 6 AND kor.dok_podtyp = 2
WHERE zam.dok_Status<>2
GROUP BY zam.dok_Id, zam.dok_DataWyst, zam.dok_NrPelny, zam.dok_NrPelnyOryg, zam.dok_WartNetto, zam.dok_WartBrutto
ORDER BY zam.dok_DataWyst, zam.dok_NrPelny, zam.dok_NrPelnyOryg, zam.dok_Id

SELECT dok_Id, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto, dok_WartBrutto, ISNULL(nzf_Wartosc,0) AS nzf_Wartosc FROM dok__Dokument LEFT JOIN nz__Finanse ON nzf_IdDokumentAuto = dok_Id WHERE dok_Status<>2   GROUP BY dok_Id, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto, dok_WartBrutto, nzf_Wartosc ORDER BY dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_Id

SELECT dok_Id, dok_Podtyp, dok_DataWyst, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto, dok_WartVat, dok_WartBrutto, dok_WartMag, dok_WartUsNetto, (CASE WHEN dok_Typ IN (5,6) THEN ISNULL((SELECT SUM (ob_Znak*ob_WartNetto)  FROM dok_Pozycja WHERE ob_dokHanId = dok_Id AND ob_TowRodzaj = 4),0) ELSE dok_WartOpWyd - dok_WartOpZwr END) AS dok_WartOpak, dbo.fnFin_WartoscWPLN(dok_WalutaKurs, dok_WalutaLiczbaJednostek, SUM(ob_WartNabycia)) AS WartNabycia, dok_WartNetto - dbo.fnFin_WartoscWPLN(dok_WalutaKurs, dok_WalutaLiczbaJednostek, SUM(ob_WartNabycia)) AS MarzaNetto, dok_WartBrutto - dbo.fnFin_WartoscWPLN(dok_WalutaKurs, dok_WalutaLiczbaJednostek, SUM(ob_WartNabycia)) AS MarzaBrutto, dok_Nr, YEAR(dok_DataWyst) AS Rok FROM dok__Dokument LEFT JOIN dok_Pozycja ON dok_Id = ob_DokHanId WHERE dok_Status<>2  GROUP BY dok_Id, dok_DataWyst, dok_Nr, dok_NrPelny, dok_NrPelnyOryg, dok_WartNetto, dok_WartVat, dok_WartBrutto, dok_WartMag, dok_WartUsNetto, dok_WartOpWyd, dok_WartOpZwr, dok_Typ, dok_Podtyp, dok_WalutaKurs, dok_WalutaLiczbaJednostek ORDER BY dok_DataWyst, dok_Nr, dok_NrPelnyOryg, dok_Id

DECLARE	@dataOd DATETIME, @dataDo DATETIME

SET	@DataOd =	1
SET	@DataDo =	1

EXEC spSel_KorektaSprzedazy_SelectW @DataOd, @DataDo

DECLARE	@magid INT, @dataOd DATETIME, @dataDo DATETIME

SET	@DataOd =	1
SET	@DataDo =	1
SET @MagId	=	1

EXEC spSel_KorektaSprzedazy_SelectM @DataOd, @DataDo, @MagId

SET	@MagId	=	1

select dbo.fnMAKE_DOKPARAM_EXT( dd_DokTyp, dd_DokPodtyp, dd_Id ) as TypDlugi

SELECT dHan.dok_Id AS han_Id, dHan.dok_DataWyst AS han_DataWyst, dHan.dok_NrPelny AS han_NrPelny , dMag.dok_DataWyst AS mag_DataWyst, dMag.dok_NrPelny AS mag_NrPelny FROM dok__Dokument dHan
LEFT OUTER JOIN dok__Dokument dMag ON dHan.dok_Id = dMag.dok_DoDokId AND dMag.dok_Typ IN ( 9,10,11,12,13,35,36 )
WHERE 1 = 1 UNION SELECT dHan.dok_Id AS han_Id, dHan.dok_DataWyst AS han_DataWyst, dHan.dok_NrPelny AS han_NrPelny , dZwr.dok_DataWyst AS mag_DataWyst, dZwr.dok_NrPelny AS mag_NrPelny FROM dok__Dokument dHan
INNER JOIN dok__Dokument dMag ON dHan.dok_Id = dMag.dok_DoDokId
INNER JOIN dok__Dokument dZwr ON dMag.dok_Id = dZwr.dok_DoDokId AND dZwr.dok_Typ IN ( 9,10,11,12,13,35,36 )
WHERE 1 = 1

SELECT dHan.dok_Id AS han_Id, dHan.dok_DataWyst AS han_DataWyst, dHan.dok_NrPelny AS han_NrPelny, dHan.dok_NrPelnyOryg AS han_NrPelnyOryg , dMag.dok_DataWyst AS mag_DataWyst, dMag.dok_NrPelny AS mag_NrPelny, dMag.dok_NrPelnyOryg AS mag_NrPelnyOryg FROM dok__Dokument dHan LEFT OUTER JOIN dok__Dokument dMag ON dHan.dok_Id = dMag.dok_DoDokId AND dMag.dok_Typ IN ( 9,10,11,12,13,35,36 )
WHERE 1 = 1 UNION SELECT dHan.dok_Id AS han_Id, dHan.dok_DataWyst AS han_DataWyst, dHan.dok_NrPelny AS han_NrPelny, dHan.dok_NrPelnyOryg AS han_NrPelnyOryg , dZwr.dok_DataWyst AS mag_DataWyst, dZwr.dok_NrPelny AS mag_NrPelny, dZwr.dok_NrPelnyOryg AS mag_NrPelnyOryg FROM dok__Dokument dHan INNER JOIN dok__Dokument dMag ON dHan.dok_Id = dMag.dok_DoDokId INNER JOIN dok__Dokument dZwr ON dMag.dok_Id = dZwr.dok_DoDokId AND dZwr.dok_Typ IN ( 9,10,11,12,13,35,36 )
WHERE 1 = 1

SELECT 917504 AS ID, 'zwrot  ze sprzedaży detalicznej' AS typ UNION SELECT 917505 AS ID, 'zwrot do nieistniejącego' AS typ ORDER BY ID, typ

SELECT 0 AS ID, 'nieokreślony' AS rodzaj UNION SELECT 1 AS ID, 'zwrot ze sprzedaży' AS rodzaj UNION SELECT 2 AS ID, 'reklamacja' AS rodzaj UNION SELECT 3 AS ID, 'oczywista pomyłka' AS rodzaj

SELECT kat_Id, kat_Nazwa FROM sl_Kategoria ORDER BY kat_Nazwa

SELECT dok_Id, dok_DataWyst, dok_DataZakonczenia, dok_DataMag, dok_NrPelny,
       CASE
       	WHEN ISNULL(dok_StatusEx,0) = 1 THEN 'zwrot ze sprzedaży'
       	WHEN ISNULL(dok_StatusEx,0) = 2 THEN 'reklamacja'
       	WHEN ISNULL(dok_StatusEx,0) = 3 THEN 'oczywista pomyłka'
       	ELSE 'nieokreślony'
       END AS Rodzaj,
       dok_WartBrutto,
       dok_WartVat,
       dok_WartNetto,
       REPLACE( REPLACE( dok_Uwagi,CHAR(13), ''), CHAR(10), ' ') AS dok_Uwagi,
       dok_DoDokNrPelny, dok_Nr
FROM dok__Dokument
WHERE dok_Status<>2 AND dok_Typ = 14
AND 1 = 1

SELECT grk_Id, grk_Nazwa FROM sl_GrupaKh ORDER BY grk_Nazwa

SELECT ckh_Id, ckh_Nazwa FROM sl_CechaKh ORDER BY ckh_Nazwa

SELECT adr_NazwaPelna, adr_Adres, adr_Miejscowosc, adr_Telefon, tw_Symbol, tw_Nazwa,
SUM( (ISNULL(pFS.ob_IloscMag,0) * ISNULL(pFS.ob_Znak,1)) + (ISNULL(pWZ.ob_IloscMag,0) * ISNULL(pWZ.ob_Znak,1)) + (ISNULL(pZWZ.ob_IloscMag,0) * ISNULL(pZWZ.ob_Znak,1)) ) as Ilosc,
tw_JednMiary,
SUM( (ISNULL(pFS.ob_WartNetto,0) * ISNULL(pFS.ob_Znak,1)) + (ISNULL(pWZ.ob_WartNetto,0) * ISNULL(pWZ.ob_Znak,1)) + (ISNULL(pZWZ.ob_WartNetto,0) * ISNULL(pZWZ.ob_Znak,1)) ) as netto,
SUM( (ISNULL(pFS.ob_WartBrutto,0) * ISNULL(pFS.ob_Znak,1)) + (ISNULL(pWZ.ob_WartBrutto,0) * ISNULL(pWZ.ob_Znak,1)) + (ISNULL(pZWZ.ob_WartBrutto,0) * ISNULL(pZWZ.ob_Znak,1)) ) as brutto,
kh_Symbol, adr_Nazwa, adr_NIP FROM dok_Pozycja pFS
INNER JOIN dok__Dokument ON ob_DokHanId = dok_Id
INNER JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id
INNER JOIN adr__Ewid ON adr_IdObiektu = kh_Id
INNER JOIN tw__Towar ON ob_TowId = tw_Id
LEFT JOIN dok_Pozycja pWZ ON pWZ.ob_Id =  pFS.ob_DoId AND pWZ.ob_DokMagId IS NOT NULL AND pWZ.ob_DokHanId IS NULL
LEFT JOIN dok_Pozycja pZWZ ON pZWZ.ob_DoId =  pWZ.ob_Id AND pZWZ.ob_DokMagId IS NOT NULL AND pZWZ.ob_DokHanId IS NULL
WHERE dok_Status <> 2 AND adr_TypAdresu = 1 AND dok_Typ IN (2, 4, 6, 8, 21, 62, 67) AND NOT(dok_Typ = 2 AND dok_PodTyp = 4)
GROUP BY adr_NazwaPelna, adr_Adres, adr_Miejscowosc, adr_Telefon, tw_Nazwa, tw_Symbol, tw_JednMiary, kh_Symbol, adr_Nazwa, adr_NIP

SELECT TOP 1
NULL AS ob_id,
NULL AS tw_Symbol,
NULL AS dok_datawyst,
NULL AS dok_nrpelny,
NULL AS adr_Nazwa,
NULL AS mr_Ilosc,
NULL AS tw_JednMiary,
NULL AS ob_CenaNetto,
NULL AS ob_CenaBrutto
FROM dok_magruch

SELECT ?=SUM( zest.dok_WartNetto + (zest.dok_WartOpWyd-zest.dok_WartOpZwr) ) FROM vwZstSprzWgDok as zest
 left join dok__Dokument as dok on dok.dok_Id = zest.dok_Id
 WHERE 1 = 1

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT  p.ob_NumerSeryjny KodDostawy,
adr_Nazwa = ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)'),
grt_Nazwa = ISNULL(grt_Nazwa, '(Grupa nieokreślona)') ,
tw_Nazwa = ISNULL(tw_Nazwa, '(Usługa jednorazowa)'),
tw_Symbol = ISNULL(tw_Symbol, '(Usługa jednorazowa)'),
SUM(vwZstPrzWgKhnt.ob_IloscMag ) as ob_IloscMag,
tw_JednMiary,
SUM((vwZstPrzWgKhnt.ob_IloscMag * vwZstPrzWgKhnt.ob_WartBrutto ) / CASE WHEN vwZstPrzWgKhnt.ob_IloscMag <> 0 THEN vwZstPrzWgKhnt.ob_IloscMag ELSE 1 END) as ob_WartBrutto,
SUM((vwZstPrzWgKhnt.ob_IloscMag * vwZstPrzWgKhnt.ob_WartNetto ) / CASE WHEN vwZstPrzWgKhnt.ob_IloscMag <> 0 THEN vwZstPrzWgKhnt.ob_IloscMag ELSE 1 END) as ob_WartNetto,
SUM(CASE WHEN (vwZstPrzWgKhnt.ob_TowRodzaj&6)>0 THEN 0 ELSE vwZstPrzWgKhnt.ob_WartMag  END) as ob_WartMag
FROM vwZstPrzWgKhnt
LEFT JOIN tw__Towar ON vwZstPrzWgKhnt.ob_TowId = tw_Id
LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id
LEFT JOIN kh__Kontrahent ON dok_OdbiorcaId = kh_Id
LEFT JOIN adr_Historia ON dok_OdbiorcaAdreshId = adrh_Id
LEFT JOIN adr__Ewid ON adrh_IdAdresu = adr_Id
LEFT JOIN dok_Pozycja p ON vwZstPrzWgKhnt.ob_id = p.ob_id
WHERE dok_Status <> 2 AND ((adr_TypAdresu = 1) OR (dok_OdbiorcaAdreshId IS NULL))   GROUP BY ob_NumerSeryjny, adr_Nazwa, grt_Nazwa, tw_Symbol, tw_Nazwa, tw_JednMiary

SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '    (Razem przyjęcia)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, adr_Symbol = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '    (Razem przyjęcia)' ELSE CASE WHEN MAX(adr_Symbol) IS NULL THEN '(Kontrahent nieokreślony)' ELSE MAX(adr_Symbol) END END, grt_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(grt_Nazwa) = 1 THEN '(Razem kontrahent)' ELSE ISNULL(grt_Nazwa, '(Grupa nieokreślona)') END, tw_Nazwa = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '(Razem grupa)' ELSE CASE WHEN MAX(tw_Nazwa) IS NULL AND GROUPING(tw_Symbol)=0 THEN '(Usługa jednorazowa)' ELSE MAX(tw_Nazwa) END END, tw_Symbol = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '(Razem grupa)' WHEN tw_Symbol = '' THEN '(Brak symbolu towaru)' ELSE CASE WHEN tw_Symbol IS NULL AND GROUPING(tw_Symbol)=0 THEN '(Usługa jednorazowa)' ELSE tw_Symbol END END, SUM(ob_IloscMag) as ob_IloscMag,  tw_JednMiary = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '' ELSE MAX(tw_JednMiary) END, SUM(ob_WartBrutto) as ob_WartBrutto, SUM(ob_WartNetto) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) as ob_WartMag FROM vwZstPrzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_OdbiorcaId = kh_Id LEFT JOIN adr_Historia ON dok_OdbiorcaAdreshId = adrh_Id
LEFT JOIN adr__Ewid ON adrh_IdAdresu = adr_Id WHERE dok_Status <> 2 AND ((adr_TypAdresu = 1) OR (dok_OdbiorcaAdreshId IS NULL))   GROUP BY adr_Nazwa, grt_Nazwa, tw_Symbol WITH ROLLUP

SELECT tw_Rodzaj = CASE WHEN tw_Nazwa IS NULL THEN 2 ELSE tw_Rodzaj END, tw_Nazwa = CASE WHEN tw_Nazwa = '' THEN '(Brak nazwy towaru)' ELSE CASE WHEN tw_Nazwa IS NULL THEN '(Usługa jednorazowa)' ELSE tw_Nazwa END END, tw_Symbol, grt_Nazwa, SUM(ob_IloscMag ) as ob_IloscMag, tw_JednMiary, SUM(ob_WartBrutto ) as ob_WartBrutto, SUM(ob_WartNetto ) as ob_WartNetto FROM vwZstPrzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id WHERE dok_Status <> 2   GROUP BY tw_Rodzaj, tw_Nazwa, tw_Symbol, tw_JednMiary, grt_Nazwa

SELECT rb_Id, rb_Nazwa + ' ' + rb_Numer as Nazwa FROM rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'N' ORDER BY Nazwa

SELECT * FROM rb__RachBankowy WHERE rb_TypObiektu = 0 AND rb_Status = 'N'

SELECT nzf_Id, nzf_Data, nzf_NumerPelny, adrh_Nazwa, adrh_Adres, nzf_Tytulem , wplata = CASE nzf_typ WHEN 19 THEN nzf_WartoscWaluta END, wyplata = CASE nzf_typ WHEN 20 THEN nzf_WartoscWaluta END, wplataPLN = CASE nzf_typ WHEN 19 THEN nzf_Wartosc END, wyplataPLN = CASE nzf_typ WHEN 20 THEN nzf_Wartosc END, nzf_IdWaluty FROM nz__Finanse a LEFT JOIN adr_Historia b ON a.nzf_IdHistoriiAdresu = b.adrh_Id  WHERE nzf_Typ IN(19,20)     ORDER BY nzf_Data, nzf_Numer

SELECT rb_Id FROM x_Tabela WHERE rb_TypObiektu = 0 AND rb_Status = 'N'

SELECT ks_Id, ks_Symbol + ' ' + ks_Nazwa as Nazwa FROM vwp_dks_Kasa ORDER BY Nazwa

SELECT wl_Symbol+' '+wl_Nazwa FROM sl_Waluta ORDER BY wl_Symbol

SELECT ks_Symbol + ' ' + ks_Nazwa FROM vwp_dks_Kasa WHERE ks_Id = 1

SELECT ks_Id, ks_Symbol + ' ' + ks_Nazwa as Nazwa FROM vwp_dks_Kasa WHERE ks_Id = 1 ORDER BY Nazwa

SELECT ks_Waluta,ks_Wielowalutowa FROM vwp_dks_Kasa WHERE ks_Id = 1

SELECT wl_Symbol+' '+wl_Nazwa FROM sl_Waluta WHERE wl_Symbol='x'

SELECT nzf_Id, nzf_Data, nzf_NumerPelny, adrh_Nazwa, adrh_Adres, nzf_Tytulem, wplata = CASE nzf_typ WHEN 17 THEN nzf_WartoscWaluta END, wyplata = CASE nzf_typ WHEN 18 THEN nzf_WartoscWaluta END, nzf_IdWaluty, nzf_Kurs, wplataPLN = CASE nzf_typ WHEN 17 THEN nzf_Wartosc END, wyplataPLN = CASE nzf_typ WHEN 18 THEN nzf_Wartosc END FROM nz__Finanse a INNER JOIN vwp_dks_Kasa ON ks_Id = nzf_IdKasy LEFT JOIN adr_Historia b ON a.nzf_IdHistoriiAdresu = b.adrh_Id  WHERE nzf_Status = 1 AND nzf_Typ IN(17,18)     ORDER BY nzf_Data, nzf_Numer

SELECT uz_Id, uz_Imie + ' ' + uz_Nazwisko as Nazwa FROM pd_Uzytkownik ORDER BY Nazwa

select su_NaliczajVATFaktWewn from su_Parametr

SELECT DISTINCT ob_DokMagId as ID FROM dok_Pozycja

SELECT dok_Id, dok_NrPelny, dok_NrPelnyOryg, dok_DataWyst, adrh_Nazwa = CASE WHEN dok_Typ = 9 THEN mag_Symbol + ' ' + mag_Nazwa ELSE adrh_Nazwa END, CASE WHEN dok_Typ IN ( 14, 35, 36) THEN dok_WartNetto * -1 ELSE dok_WartNetto END AS dok_WartNetto, CASE WHEN dok_Typ IN ( 14, 35, 36) THEN dok_WartVat * -1 ELSE dok_WartVat END AS dok_WartVat, CASE WHEN dok_Typ IN ( 14, 35, 36) THEN dok_WartBrutto * -1 ELSE dok_WartBrutto END AS dok_WartBrutto, CASE WHEN dok_Typ = 14 THEN dok_WartMag * -1 ELSE dok_WartMag END AS dok_WartMag, CASE WHEN (ISNULL(dok_KwDoZaplaty, 0) <> 0  AND dok_Rozliczony <> 1) THEN dok_PlatTermin ELSE NULL END AS dok_PlatTermin, kat_Nazwa, dok_Typ, YEAR(dok_DataWyst) AS dok_RokWyst, dok_Nr FROM dok__Dokument  LEFT JOIN adr_Historia ON ((dok_OdbiorcaAdreshId = adrh_Id  AND dok_Typ IN (10,11,15,16,25,26,27,28,35,36)) OR  (dok_Typ NOT IN (10,11,15,16,25,26,27,28,35,36) AND  (dok_PlatnikAdreshId = adrh_Id  OR  (dok_PlatnikAdreshId is null AND dok_OdbiorcaAdreshId = adrh_Id)))) LEFT JOIN adr__Ewid ON adrh_IdAdresu = adr_Id  LEFT JOIN vwp_sl_magazyn ON dok_OdbiorcaId = mag_Id  LEFT JOIN sl_Kategoria ON dok_KatId = kat_Id  WHERE dok_Status <> 2 AND (adr_TypAdresu = 1 OR adr_TypAdresu = 7 OR adr_TypAdresu IS NULL)

SELECT fwn_Id AS dok_Id, fwn_NrPelny AS dok_NrPelny, fwn_NrPelny AS dok_NrPelnyOryg, fwn_DataWyst AS dok_DataWyst, adrh_Nazwa, fwn_WartNetto AS dok_WartNetto, fwn_WartVat AS dok_WartVat, fwn_WartBrutto AS dok_WartBrutto, NULL AS dok_WartMag, NULL AS dok_PlatTermin, kat_Nazwa, fwn_Typ AS dok_Typ, YEAR(fwn_DataWyst) AS dok_RokWyst, fwn_Nr AS dok_Nr FROM dfw__FakturyWewnetrzne  LEFT JOIN adr_Historia ON fwn_KhntAdreshId = adrh_Id LEFT JOIN adr__Ewid ON adrh_IdAdresu = adr_Id  LEFT JOIN sl_Kategoria ON fwn_KatId = kat_Id  WHERE fwn_Status <> 2 AND (adr_TypAdresu = 1 OR adr_TypAdresu = 7 OR adr_TypAdresu IS NULL)

EXEC spSel_KorektaZakupu_Select @DataOd, @DataDo, @MagId

EXEC spSel_KorektaSprzedazy_Select @DataOd, @DataDo, @MagId

EXEC spSel_KorektaPrzyjec_Select @DataOd, @DataDo, @MagId

EXEC spSel_KorektaWydan_Select @DataOd, @DataDo, @MagId

SELECT 1 AS ID, 'faktura VAT RR' AS TypDok UNION ALL SELECT 2 AS ID, 'faktura zakupu zwykła' AS TypDok UNION ALL SELECT 3 AS ID, 'faktura zakupu zbiorcza' AS TypDok UNION ALL SELECT 4 AS ID, 'korekta faktury VAT RR' AS TypDok UNION ALL SELECT 5 AS ID, 'korekta zwykłej faktury zakupu' AS TypDok UNION ALL SELECT 6 AS ID, 'korekta zbiorczej faktury zakupu' AS TypDok UNION ALL SELECT 7 AS ID, 'korekta do nieistniejącej faktury zakupu' AS TypDok

SELECT dok_Id, dok_DataWyst, adrh_NazwaPelna, dok_NrPelny, adr_Nazwa, WartNaliczenia, 0 AS lp

SELECT -1 AS dok_Id, NULL AS dok_DataWyst, NULL AS adrh_NazwaPelna, NULL AS dok_NrPelny, NULL AS adr_Nazwa, NULL AS WartNaliczenia, 7 AS lp

SELECT -1 AS dok_Id, NULL AS dok_DataWyst, NULL AS adrh_NazwaPelna, 'Razem:' AS dok_NrPelny, NULL AS adr_Nazwa, NULL AS WartNaliczenia, 8 AS lp

SELECT DISTINCT adr_Miejscowosc FROM adr__Ewid WHERE adr_TypAdresu = 1 ORDER BY adr_Miejscowosc

SELECT uz_Id, uz_Nazwisko + ' ' + uz_Imie FROM pd_Uzytkownik ORDER BY uz_Nazwisko, uz_Imie

DECLARE	@dataDo DATETIME
SET	@DataDo = 1

SELECT waluta = 1

SELECT x_Kolumna, waluta = 1, 1 AS StanPocz, wplata = 1, wyplata = 1, 1 AS Stan

select a.rb_Id, a.rb_Nazwa, a.rb_Numer, a.rb_IdWaluty, dbo.fnFin_StanRachunku(rb_Id, 1) as StanPocz, wplata = ISNULL( b.wplata, CONVERT( MONEY, 0 ) ), wyplata = ISNULL( b.wyplata, CONVERT( MONEY, 0 ) ), dbo.fnFin_StanRachunku(rb_Id, 1) as Stan from x_Tabela a LEFT JOIN (SELECT nzf_IdRachunku, wplata = SUM(CASE nzf_typ WHEN 19 THEN dbo.fnFin_WartoscOperacjiBank( nzf_Id, 1 ) ELSE 0 END),  wyplata = SUM(CASE nzf_typ WHEN 20 THEN dbo.fnFin_WartoscOperacjiBank( nzf_Id, 1 ) ELSE 0 END) FROM   nz__Finanse WHERE  nzf_Typ IN (19, 20)   GROUP BY nzf_IdRachunku) b ON a.rb_Id = b.nzf_IdRachunku WHERE a.rb_TypObiektu = 0 AND rb_Status='N' AND rb_Id IN (SELECT DISTINCT nzf_IdRachunku FROM nz__Finanse WHERE nzf_Typ IN (19,20) OR nzf_Typ = 38 AND nzf_WartoscWaluta <> 0)

SELECT @NrPelny=dok_NrPelny, @dok_KwDoZaplaty=dok_KwDoZaplaty FROM dok__dokument WHERE dok_Id = @IdDokumentAuto

SELECT woj_Nazwa = CASE WHEN GROUPING(woj_Nazwa) = 1 AND GROUPING(adr_Miejscowosc) = 1 THEN '(Razem wszystko)' ELSE ISNULL(woj_Nazwa, '(Województwo nieokreślone)') END, adr_Miejscowosc = CASE WHEN GROUPING(woj_Nazwa) = 0 AND GROUPING(adr_Miejscowosc) = 1 THEN '(Razem województwo)' WHEN GROUPING(woj_Nazwa) = 1 AND GROUPING(adr_Miejscowosc) = 1 THEN '' ELSE ISNULL(adr_Miejscowosc, '(Brak miejscowości)') END, liczbaNal = SUM(CASE nzf_typ WHEN 39 THEN 1 ELSE 0 END), naleznosc = SUM(CASE nzf_typ WHEN 39 THEN nzf_Wartosc ELSE NULL END), liczbaZob = SUM(CASE nzf_typ WHEN 40 THEN 1 ELSE 0 END), zobowiazanie = SUM(CASE a.nzf_typ WHEN 40 THEN nzf_Wartosc ELSE NULL END)  FROM  adr__Ewid b LEFT JOIN  sl_Wojewodztwo c ON b.adr_IdWojewodztwo = c.woj_Id INNER JOIN (SELECT nzf_IdAdresu, nzf_Typ, nzf_Wartosc FROM nz__Finanse WHERE nzf_Typ IN(39,40) AND  nzf_WartoscWaluta > 0  ) a ON b.adr_Id = a.nzf_IdAdresu GROUP BY c.woj_Nazwa, b.adr_Miejscowosc WITH ROLLUP

SELECT tw_Id, tw_Rodzaj, tw_Symbol, tw_Nazwa, tw_Uwagi, grt_Nazwa, tw_PKWiU, vat_Symbol, tw_DostSymbol,
tw_PodstKodKresk, Stan = SUM(st_Stan), tw_JednMiary,
tw_StanMin = CASE WHEN (tw_StanMin IS NULL) THEN 0 ELSE CASE WHEN jm_Przelicznik IS NULL THEN tw_StanMin ELSE tw_StanMin*jm_Przelicznik END END,
Rezerwacja = SUM(ABS(st_StanRez))
, Dostepne = SUM(CASE WHEN st_Stan > ABS(st_StanRez) THEN st_Stan - ABS(st_StanRez) ELSE 0 END)
FROM tw__Towar
LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id
LEFT JOIN sl_StawkaVAT ON tw_IdVatSp = vat_Id
LEFT JOIN tw_JednMiary ON jm_IdTowar=tw_Id AND jm_IdJednMiary=tw_JednStanMin

SELECT DISTINCT ob_TowId
FROM dok_Pozycja
INNER JOIN dok__Dokument ON ob_DokMagId = dok_Id

WHERE dok_Status <> 2 AND dbo.fnMAKE_DOKPARAM(dok_Typ, dok_Podtyp) = 589824

GROUP BY ob_TowId

select se_NaliczajVATFaktWewn from se_Parametr

SELECT DISTINCT CAST(vt_VatId AS nvarchar(100)) AS Id, vat_Symbol, sl_StawkaVAT.vat_Pozycja FROM vwZstSelRejSprVatDokFw INNER JOIN sl_StawkaVAT ON vt_VatId = vat_Id ORDER BY 3

SELECT tw_Id FROM tw__Towar WHERE tw_Nazwa LIKE 'x%'

SELECT tw_Id FROM tw__Towar WHERE tw_Nazwa LIKE  '%x%'

SELECT tw_Id FROM tw__Towar WHERE tw_Symbol LIKE 'x%'

SELECT tw_Id FROM tw__Towar WHERE tw_Symbol LIKE  '%x%'

SELECT tw_Id FROM tw__Towar WHERE tw_Id IN (1)

SELECT cht_IdTowar FROM tw_CechaTw WHERE cht_IdCecha IN (1)

SELECT tc_IdTowar, tc_CenaNetto1 as cena FROM tw_Cena

SELECT tc_IdTowar, tc_CenaBrutto1 as cena FROM tw_Cena

SELECT 1 as Id, twp_NazwaCeny1+' netto' as cena FROM tw_Parametr WHERE twp_NazwaCeny1 <> '' UNION ALL SELECT 11 as Id, twp_NazwaCeny1+' brutto' as cena FROM tw_Parametr WHERE twp_NazwaCeny1 <> ''

SELECT DISTINCT CAST(vt_VatId AS nvarchar(100)) AS Id, vat_Symbol, sl_StawkaVAT.vat_Pozycja FROM vwZstSelRejZakVatDokFw INNER JOIN sl_StawkaVAT ON vt_VatId = vat_Id ORDER BY 3

SELECT 1 as Id, twp_NazwaCeny1+' netto' as cena FROM tw_Parametr WHERE twp_NazwaCeny1 <> ''

SELECT wl_Id, wl_Symbol + ' ' + wl_Nazwa as Nazwa FROM sl_Waluta

select nzf_Id, nzf_NumerPelny, nzf_Data, nzf_TerminPlatnosci,CASE WHEN dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta) = 0 THEN dbo.fnDniSpoznienia(nzf_TerminPlatnosci, nzf_DataOstatniejSplaty) ELSE dbo.fnDniSpoznienia(nzf_TerminPlatnosci, 1) END AS IloscDni, adr_Nazwa,  adr_Symbol, adr_Adres, adr_Miejscowosc, adr_NIP,adr_Telefon, nzf_WartoscPierwotna, nzf_WartoscPierwotnaWaluta, CASE nzf_Typ WHEN 39 THEN dbo.fnTavMulDiv( dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta), nzf_Kurs, nzf_LiczbaJednostek, 2 ) ELSE 0 END as WartoscNaleznosci,CASE nzf_Typ WHEN 40 THEN dbo.fnTavMulDiv( dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta), nzf_Kurs, nzf_LiczbaJednostek, 2 ) ELSE 0 END as WartoscZobowiazan,CASE nzf_Typ WHEN 39 THEN dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta) ELSE 0 END as WartoscNaleznosciWWalucie,CASE nzf_Typ WHEN 40 THEN dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta) ELSE 0 END as WartoscZobowiazanWWalucie,nzf_IdWaluty,nzf_Status,nzf_Typ,CAST(CASE WHEN dko_Konto IS NULL THEN 0 ELSE 1 END AS bit) AS nzf_Powiazanie,dko_Konto,CASE WHEN dko_KwotaWn IS NOT NULL THEN 1 WHEN dko_KwotaMa IS NOT NULL THEN 2 ELSE NULL END AS Strona,CASE WHEN dko_Status=5 THEN 'BO' ELSE dkr_NrPelny END AS dkr_NrPelny, CASE WHEN nzf_WartoscWaluta = 0 THEN CASE WHEN DATEDIFF(d, nzf_DataOstatniejSplaty, 1 ) < 0 THEN dbo.fnDniSpoznienia(nzf_TerminPlatnosci, 1 ) ELSE dbo.fnDniSpoznienia(nzf_TerminPlatnosci, nzf_DataOstatniejSplaty) END ELSE dbo.fnDniSpoznienia(nzf_TerminPlatnosci, 1 ) END AS IloscDniWykonania, CASE WHEN nzf_WartoscWaluta = 0 THEN dbo.fnDniSpoznienia(nzf_TerminPlatnosci, nzf_DataOstatniejSplaty) ELSE NULL END AS IloscDniRozlicz, CASE WHEN nzf_WartoscWaluta = 0 THEN 2 ELSE CASE WHEN nzf_WartoscPierwotnaWaluta <> nzf_WartoscWaluta THEN 1 ELSE 0 END END AS StatusRozliczenia  from nz__Finanse join adr__Ewid on nzf_IdAdresu = adr_Id  LEFT JOIN nz_RozDekret ON nzd_IdRozrachunku=nzf_Id AND nzd_IdRoku=1 LEFT JOIN dkr_Pozycja ON dko_Id=nzd_IdDekretu LEFT JOIN dkr__Dokument ON dkr_Id=dko_IdDokumentu

select nzf_Id, nzf_NumerPelny, nzf_Data, nzf_TerminPlatnosci,case when nzf_WartoscWaluta = 0 then dbo.fnDniSpoznienia(nzf_terminPlatnosci, nzf_DataOstatniejSplaty) else dbo.fnDniSpoznienia(nzf_TerminPlatnosci, 1) end as IloscDni, adr_Nazwa, adr_Symbol, adr_Adres, adr_Miejscowosc, adr_NIP,adr_Telefon,  nzf_WartoscPierwotna, nzf_WartoscPierwotnaWaluta, dbo.fnTavMulDiv( dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta), nzf_Kurs, nzf_LiczbaJednostek, 2 ) as Wartosc, dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta) as WartoscWWalucie, nzf_IdWaluty,nzf_Status , nzf_Typ, nzf_TypOdsetek from nz__Finanse join adr__Ewid on nzf_IdAdresu = adr_Id

SELECT nzf_Id, nzf_Typ, nzf_NumerPelny, nzf_Data, nzf_TerminPlatnosci,CASE WHEN dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta) = 0 THEN dbo.fnDniSpoznienia(nzf_TerminPlatnosci, nzf_DataOstatniejSplaty) ELSE dbo.fnDniSpoznienia(nzf_TerminPlatnosci, 1) END AS IloscDni, adr_Nazwa, adr_Symbol, adr_Adres, adr_Miejscowosc, adr_NIP,adr_Telefon, CASE WHEN nzf_typ IN (39,40) THEN nzf_WartoscPierwotna ELSE nzf_Wartosc END AS WartoscPierwotna,CASE WHEN nzf_typ IN (39,40) THEN nzf_WartoscPierwotnaWaluta ELSE nzf_WartoscWaluta END AS WartoscPierwotnaWaluta,CASE nzf_Typ WHEN 39 THEN dbo.fnTavMulDiv( dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta), nzf_Kurs, nzf_LiczbaJednostek, 2 ) ELSE 0 END as WartoscNaleznosci,CASE nzf_Typ WHEN 40 THEN dbo.fnTavMulDiv( dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta), nzf_Kurs, nzf_LiczbaJednostek, 2 ) ELSE 0 END as WartoscZobowiazan,CASE nzf_Typ WHEN 39 THEN dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta) ELSE 0 END as WartoscNaleznosciWWalucie,CASE nzf_Typ WHEN 40 THEN dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscPierwotnaWaluta) ELSE 0 END as WartoscZobowiazanWWalucie,CASE WHEN nzf_Typ IN (17,19,41) THEN dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscWaluta) ELSE 0 END AS PozostaloNalWaluta,CASE WHEN nzf_Typ IN (17,19,41) THEN dbo.fnTavMulDiv( dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscWaluta), nzf_Kurs, nzf_LiczbaJednostek, 2 ) ELSE 0 END AS PozostaloNal,CASE WHEN nzf_Typ IN (18,20,42) THEN dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscWaluta) ELSE 0 END AS PozostaloZobWaluta,CASE WHEN nzf_Typ IN (18,20,42) THEN dbo.fnTavMulDiv( dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,nzf_WartoscWaluta), nzf_Kurs, nzf_LiczbaJednostek, 2 ) ELSE 0 END AS PozostaloZob,CASE WHEN nzf_Typ IN (17,19,41) THEN -dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,0) ELSE 0 END AS SplataNalWaluta,CASE WHEN nzf_Typ IN (17,19,41) THEN dbo.fnTavMulDiv( -dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,0), nzf_Kurs, nzf_LiczbaJednostek, 2 ) ELSE 0 END AS SplataNal,CASE WHEN nzf_Typ IN (18,20,42) THEN -dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,0) ELSE 0 END AS SplataZobWaluta,CASE WHEN nzf_Typ IN (18,20,42) THEN dbo.fnTavMulDiv( -dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,0), nzf_Kurs, nzf_LiczbaJednostek, 2 ) ELSE 0 END AS SplataZob,nzf_IdWaluty,nzf_Status,CAST(CASE WHEN dko_Konto IS NULL THEN 0 ELSE 1 END AS bit) AS nzf_Powiazanie,dko_Konto,CASE WHEN dko_KwotaWn IS NOT NULL THEN 1 WHEN dko_KwotaMa IS NOT NULL THEN 2 ELSE NULL END AS Strona,CASE WHEN dko_Status=5 THEN 'BO' ELSE dkr_NrPelny END AS dkr_NrPelny, CASE WHEN nzf_WartoscWaluta = 0 THEN CASE WHEN DATEDIFF(d, nzf_DataOstatniejSplaty, 1 ) < 0 THEN dbo.fnDniSpoznienia(nzf_TerminPlatnosci, 1 ) ELSE dbo.fnDniSpoznienia(nzf_TerminPlatnosci, nzf_DataOstatniejSplaty) END ELSE dbo.fnDniSpoznienia(nzf_TerminPlatnosci, 1 ) END AS IloscDniWykonania, CASE WHEN nzf_WartoscWaluta = 0 THEN dbo.fnDniSpoznienia(nzf_TerminPlatnosci, nzf_DataOstatniejSplaty) ELSE NULL END AS IloscDniRozlicz, CASE WHEN nzf_Typ IN (39,40) THEN CASE WHEN nzf_WartoscWaluta = 0 THEN 2 ELSE CASE WHEN nzf_WartoscPierwotnaWaluta <> nzf_WartoscWaluta THEN 1 ELSE 0 END END ELSE CASE WHEN nzf_Splata = nzf_Wartosc THEN 2 ELSE CASE WHEN nzf_Splata <> 0 THEN 1 ELSE 0 END END END AS StatusRozliczenia  FROM nz__Finanse JOIN adr__Ewid on nzf_IdAdresu = adr_Id  LEFT JOIN nz_RozDekret ON nzd_IdRozrachunku=nzf_Id AND nzd_IdRoku=1 LEFT JOIN dkr_Pozycja ON dko_Id=nzd_IdDekretu LEFT JOIN dkr__Dokument ON dkr_Id=dko_IdDokumentu

SELECT x_Kolumna, Przedzial1 = 1, Przedzial1LD = 1, Przedzial1LDWG = 1, Przedzial2 = 1, Przedzial2LD = 1, Przedzial2LDWG = 1, Przedzial3 = 1, Przedzial3LD = 1, Przedzial3LDWG = 1, Przedzial4 = 1, Przedzial4LD = 1, Przedzial4LDWG = 1, Przedzial5 = 1, Przedzial5LD = 1, Przedzial5LDWG = 1, Przedzial6 = 1, Przedzial6LD = 1, Przedzial6LDWG = 1, Przedzial7 = 1, Przedzial7LD = 1, Przedzial7LDWG = 1, Suma = 1, SumaLD = 1, SumaLDWG = 1 FROM nz__Finanse INNER JOIN adr__Ewid ON adr_Id = nzf_IdAdresu LEFT JOIN sl_Kategoria ON kat_Id = nzf_IdKategorii LEFT JOIN pd_Uzytkownik ON uz_Id = nzf_IdWystawil WHERE nzf_Typ IN (39,40) AND nzf_Data <= 1 AND x_Kolumna <> 0

select nzf_Id, nzf_Data,  CASE WHEN nzf_Typ in (19,20) THEN 'operacja bankowa' ELSE nzf_NumerPelny END AS nzf_NumerPelny,   nzf_Tytulem, adr_Nazwa,adr_Symbol,  adr_Adres, adr_Miejscowosc, adr_NIP,adr_Telefon,  dbo.fnTavMulDiv( ABS( dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,0) ), nzf_Kurs, nzf_LiczbaJednostek, 2 ) AS nzf_Splata, ABS( dbo.fnWartoscRozrachunkowNaDzien(nzf_Id,1,0) ) AS nzf_SplataWaluta, CASE WHEN nzf_typ in (17,19,41) THEN nzf_Wartosc ELSE 0 END AS spNal, CASE WHEN nzf_typ in (18,20,42) THEN nzf_Wartosc ELSE 0 END AS spZob, CASE WHEN nzf_typ in (17,19,41) THEN nzf_WartoscWaluta ELSE 0 END AS spNalWaluta, CASE WHEN nzf_typ in (18,20,42) THEN nzf_WartoscWaluta ELSE 0 END AS spZobWaluta, nzf_IdWaluty, nzf_Opis, kat_Nazwa, CASE WHEN nzf_Typ IN (17,19,41) THEN 'SNAL' ELSE 'SZOB' END AS Typ,CAST(CASE WHEN dko_Konto IS NULL THEN 0 ELSE 1 END AS bit) AS nzf_Powiazanie,dko_Konto,CASE WHEN dko_KwotaWn IS NOT NULL THEN 1 WHEN dko_KwotaMa IS NOT NULL THEN 2 ELSE NULL END AS Strona,CASE WHEN dko_Status=5 THEN 'BO' ELSE dkr_NrPelny END AS dkr_NrPelny FROM nz__Finanse inner join adr__Ewid  on adr_Id = nzf_IdAdresu left join sl_Kategoria  on kat_Id = nzf_IdKategorii LEFT JOIN nz_RozDekret ON nzd_IdRozrachunku=nzf_Id AND nzd_IdRoku=1 LEFT JOIN dkr_Pozycja ON dko_Id=nzd_IdDekretu LEFT JOIN dkr__Dokument ON dkr_Id=dko_IdDokumentu WHERE ((nzf_Typ in (41,42))  OR (nzf_Typ in (17,18,19,20) AND nzf_Zaliczka = 1))

DECLARE	@dataDo DATETIME

SET	@DataDo = 1

SELECT grt_Nazwa = CASE WHEN grt_Nazwa = '' THEN '(Brak nazwy grupy)' ELSE CASE WHEN grt_Nazwa IS NULL THEN '(Grupa nieokreślona)' ELSE grt_Nazwa END END, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as Zysk, Marza = ROUND(CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0.0000 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0.0000 END ),2) FROM vwZstSprzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id WHERE dok_Status <> 2   GROUP BY grt_Nazwa

SELECT kat_Nazwa = CASE WHEN GROUPING(kat_Nazwa) = 1 AND GROUPING(grt_Nazwa) = 1 AND GROUPING(tw_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(kat_Nazwa, 'brak kategorii') END , grt_Nazwa = CASE WHEN GROUPING(grt_Nazwa) = 1 AND GROUPING(kat_Nazwa) = 0 THEN '(Razem kategoria)' ELSE CASE WHEN grt_Nazwa IS NULL AND GROUPING(grt_Nazwa)=0 THEN '(Grupa nieokreślona)' ELSE grt_Nazwa END END, tw_Nazwa = CASE WHEN GROUPING(tw_Nazwa) = 1 AND GROUPING(grt_Nazwa) = 0 THEN '(Razem grupa)' WHEN tw_Nazwa = '' THEN '(Brak nazwy towaru)' ELSE CASE WHEN tw_Nazwa IS NULL AND GROUPING(tw_Nazwa)=0 THEN '(Usługa jednorazowa)' ELSE tw_Nazwa END END, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, tw_JednMiary = CASE WHEN GROUPING(tw_Nazwa) = 1 OR GROUPING(grt_Nazwa) = 1 THEN '' ELSE MAX(tw_JednMiary) END, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0.0000 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0.0000 END )FROM vwZstSprzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_Kategoria d ON dok_KatId = kat_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id WHERE dok_Status <> 2   GROUP BY kat_Nazwa, grt_Nazwa, tw_Nazwa WITH ROLLUP

SELECT kat_Nazwa = CASE WHEN GROUPING(kat_Nazwa) = 1 AND GROUPING(tw_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(kat_Nazwa, 'brak kategorii') END , grt_Nazwa = NULL, tw_Nazwa = CASE WHEN GROUPING(tw_Nazwa) = 1 AND GROUPING(kat_Nazwa) = 0 THEN '(Razem kategoria)' WHEN tw_Nazwa = '' THEN '(Brak nazwy towaru)' ELSE CASE WHEN tw_Nazwa IS NULL AND GROUPING(tw_Nazwa)=0 THEN '(Usługa jednorazowa)' ELSE tw_Nazwa END END, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, tw_JednMiary = CASE WHEN GROUPING(tw_Nazwa) = 1 OR GROUPING(kat_Nazwa) = 1 THEN '' ELSE MAX(tw_JednMiary) END, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0.0000 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0.0000 END )FROM vwZstSprzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_Kategoria d ON dok_KatId = kat_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id WHERE dok_Status <> 2   GROUP BY kat_Nazwa, tw_Nazwa WITH ROLLUP

SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, grt_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(grt_Nazwa) = 1 THEN '(Razem kontrahent)' ELSE ISNULL(grt_Nazwa, '(Grupa nieokreślona)') END, tw_Nazwa = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Nazwa) = 1 THEN '(Razem grupa)' WHEN tw_Nazwa = '' THEN '(Brak nazwy towaru)' ELSE CASE WHEN tw_Nazwa IS NULL AND GROUPING(tw_Nazwa)=0 THEN '(Usługa jednorazowa)' ELSE tw_Nazwa END END, tw_Symbol = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Nazwa) = 1 THEN '(Razem grupa)' WHEN tw_Nazwa = '' THEN '(Brak symbolu towaru)' ELSE CASE WHEN tw_Nazwa IS NULL AND GROUPING(tw_Nazwa)=0 THEN '(Usługa jednorazowa)' ELSE MAX(tw_Symbol) END END, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0 END )FROM vwZbiorcza_PozycjaHan LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid ON adrh_IdAdresu = adr_Id WHERE dok_Status <> 2 AND ((adr_TypAdresu = 1) OR (dok_PlatnikAdreshId IS NULL))   GROUP BY adr_Nazwa, grt_Nazwa, tw_Nazwa WITH ROLLUP

SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, grt_Nazwa = NULL, tw_Nazwa = NULL, tw_Symbol = NULL, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0 END )FROM vwZbiorcza_PozycjaHan LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid ON adrh_IdAdresu = adr_Id WHERE dok_Status <> 2 AND ((adr_TypAdresu = 1) OR (dok_PlatnikAdreshId IS NULL))   GROUP BY adr_Nazwa WITH ROLLUP

SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, grt_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(grt_Nazwa) = 1 THEN '(Razem kontrahent)' ELSE ISNULL(grt_Nazwa, '(Grupa nieokreślona)') END, tw_Nazwa = NULL, tw_Symbol = NULL, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0 END )FROM vwZbiorcza_PozycjaHan LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid e ON adrh_IdAdresu = adr_Id WHERE dok_Status <> 2 AND ((adr_TypAdresu = 1) OR (dok_PlatnikAdreshId IS NULL))   GROUP BY adr_Nazwa, grt_Nazwa WITH ROLLUP

SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, grt_Nazwa = NULL, tw_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(tw_Nazwa) = 1 THEN '(Razem kontrahent)' WHEN tw_Nazwa = '' THEN '(Brak nazwy towaru)' ELSE CASE WHEN tw_Nazwa IS NULL AND GROUPING(tw_Nazwa)=0 THEN '(Usługa jednorazowa)' ELSE tw_Nazwa END END, tw_Symbol = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(tw_Nazwa) = 1 THEN '(Razem kontrahent)' WHEN tw_Nazwa = '' THEN '(Brak symbolu towaru)' ELSE CASE WHEN tw_Nazwa IS NULL AND GROUPING(tw_Nazwa)=0 THEN '(Usługa jednorazowa)' ELSE MAX(tw_Symbol) END END, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0 END )FROM vwZbiorcza_PozycjaHan LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid e ON adrh_IdAdresu = adr_Id WHERE dok_Status <> 2 AND ((adr_TypAdresu = 1) OR (dok_PlatnikAdreshId IS NULL))   GROUP BY adr_Nazwa, tw_Nazwa WITH ROLLUP

SELECT DISTINCT dok_Id, grt_Id, tw_Id, adr_Nazwa, grt_Nazwa=CASE WHEN grt_Nazwa IS NULL THEN '(Grupa nieokreślona)' ELSE grt_Nazwa END, tw_Nazwa=CASE WHEN tw_Nazwa IS NULL THEN '(Usługa jednorazowa)' ELSE CASE WHEN tw_Nazwa='' THEN '(Brak nazwy towaru)' ELSE tw_Nazwa END END FROM vwZbiorcza_PozycjaHan LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid e ON adrh_IdAdresu = adr_Id LEFT JOIN sl_Wojewodztwo f ON woj_Id = adr_IdWojewodztwo WHERE (1 = 1) AND adr_TypAdresu = 1

SELECT SUM(ob_IloscMag * ob_Znak) as IloscMag, SUM(ob_WartNetto * ob_Znak) as WartNetto, SUM(ob_WartBrutto * ob_Znak) as WartBrutto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag*ob_Znak END) as WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak) as Zysk FROM vwZbiorcza_Pozycja WHERE dok_DoDokId=1 AND ob_DokHanId IS NULL AND ob_TowId IS NULL

SELECT SUM(ob_IloscMag * ob_Znak) as IloscMag, SUM(ob_WartNetto * ob_Znak) as WartNetto, SUM(ob_WartBrutto * ob_Znak) as WartBrutto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag*ob_Znak END) as WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak) as Zysk FROM vwZbiorcza_Pozycja WHERE dok_DoDokId=1 AND ob_DokHanId IS NULL AND ob_TowId=1    UNION SELECT SUM(ob_IloscMag * ob_Znak) as IloscMag, SUM(ob_WartNetto * ob_Znak) as WartNetto, SUM(ob_WartBrutto * ob_Znak) as WartBrutto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag*ob_Znak END) as WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) * ob_Znak) as Zysk FROM vwZbiorcza_PozycjaHan WHERE (dok_DoDokId in (SELECT Mag.dok_Id FROM dok__Dokument Han INNER JOIN dok__Dokument Mag ON Mag.dok_DoDokId = Han.dok_Id  WHERE (Han.dok_Status <> 2) AND ob_DokHanId IS NULL AND ob_TowId=1 AND (Han.dok_Typ=2 AND Han.dok_Podtyp=2)  ))

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, grt_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(grt_Nazwa) = 1 THEN '(Razem kontrahent)' ELSE ISNULL(grt_Nazwa, '(Grupa nieokreślona)') END, tw_Nazwa = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '(Razem grupa)' ELSE CASE WHEN MAX(tw_Nazwa) IS NULL AND GROUPING(tw_Symbol)=0 THEN '(Usługa jednorazowa)' ELSE MAX(tw_Nazwa) END END, tw_Symbol = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '(Razem grupa)' WHEN tw_Symbol = '' THEN '(Brak symbolu towaru)' ELSE CASE WHEN tw_Symbol IS NULL AND GROUPING(tw_Symbol)=0 THEN '(Usługa jednorazowa)' ELSE tw_Symbol END END, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag,  tw_JednMiary = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '' ELSE  MAX(tw_JednMiary) END, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0.0000 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0.0000 END )FROM vwZstSprzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid ON adrh_IdAdresu = adr_Id WHERE ((adr_TypAdresu = 1) OR (dok_PlatnikAdreshId IS NULL))   GROUP BY adr_Nazwa, grt_Nazwa, tw_Symbol WITH ROLLUP

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, grt_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(grt_Nazwa) = 1 THEN '(Razem kontrahent)' ELSE ISNULL(grt_Nazwa, '(Grupa nieokreślona)') END, tw_Nazwa = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Nazwa) = 1 THEN '(Razem grupa)' WHEN tw_Nazwa = '' THEN '(Brak nazwy towaru)' ELSE CASE WHEN tw_Nazwa IS NULL AND GROUPING(tw_Nazwa)=0 THEN '(Usługa jednorazowa)' ELSE tw_Nazwa END END, tw_Symbol = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Nazwa) = 1 THEN '(Razem grupa)' WHEN tw_Nazwa = '' THEN '(Brak symbolu towaru)' ELSE CASE WHEN tw_Nazwa IS NULL AND GROUPING(tw_Nazwa)=0 THEN '(Usługa jednorazowa)' ELSE MAX(tw_Symbol) END END, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag,  tw_JednMiary = CASE WHEN GROUPING(grt_Nazwa) =  1 THEN '' WHEN GROUPING(grt_Nazwa) = 0 AND GROUPING(tw_Nazwa) = 1 THEN '' ELSE  MAX(tw_JednMiary) END, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0.0000 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0.0000 END )FROM vwZstSprzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid ON adrh_IdAdresu = adr_Id WHERE ((adr_TypAdresu = 1) OR (dok_PlatnikAdreshId IS NULL))   GROUP BY adr_Nazwa, grt_Nazwa, tw_Nazwa WITH ROLLUP

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, grt_Nazwa = NULL, tw_Nazwa = NULL, tw_Symbol = NULL, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag,  tw_JednMiary = NULL, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0.0000 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0.0000 END )FROM vwZstSprzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid ON adrh_IdAdresu = adr_Id WHERE ((adr_TypAdresu = 1) OR (dok_PlatnikAdreshId IS NULL))   GROUP BY adr_Nazwa WITH ROLLUP

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, grt_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(grt_Nazwa) = 1 THEN '(Razem kontrahent)' ELSE ISNULL(grt_Nazwa, '(Grupa nieokreślona)') END, tw_Nazwa = NULL, tw_Symbol = NULL, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag,  tw_JednMiary = NULL, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0.0000 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0.0000 END )FROM vwZstSprzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid e ON adrh_IdAdresu = adr_Id WHERE ((adr_TypAdresu = 1) OR (dok_PlatnikAdreshId IS NULL))   GROUP BY adr_Nazwa, grt_Nazwa WITH ROLLUP

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, grt_Nazwa = NULL, tw_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '(Razem kontrahent)' ELSE CASE WHEN MAX(tw_Nazwa) IS NULL AND GROUPING(tw_Symbol)=0 THEN '(Usługa jednorazowa)' ELSE MAX(tw_Nazwa) END END, tw_Symbol = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '(Razem kontrahent)' WHEN tw_Symbol = '' THEN '(Brak symbolu towaru)' ELSE CASE WHEN tw_Symbol IS NULL AND GROUPING(tw_Symbol)=0 THEN '(Usługa jednorazowa)' ELSE tw_Symbol END END, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag,  tw_JednMiary = CASE WHEN GROUPING(adr_Nazwa) =  1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(tw_Symbol) = 1 THEN '' ELSE  MAX(tw_JednMiary) END, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0.0000 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0.0000 END )FROM vwZstSprzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid e ON adrh_IdAdresu = adr_Id WHERE ((adr_TypAdresu = 1) OR (dok_PlatnikAdreshId IS NULL))   GROUP BY adr_Nazwa, tw_Symbol WITH ROLLUP

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT adr_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '(Razem sprzedaż)' ELSE ISNULL(adr_Nazwa, '(Kontrahent nieokreślony)') END, grt_Nazwa = NULL, tw_Nazwa = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(tw_Nazwa) = 1 THEN '(Razem kontrahent)' WHEN tw_Nazwa = '' THEN '(Brak nazwy towaru)' ELSE CASE WHEN tw_Nazwa IS NULL AND GROUPING(tw_Nazwa)=0 THEN '(Usługa jednorazowa)' ELSE tw_Nazwa END END, tw_Symbol = CASE WHEN GROUPING(adr_Nazwa) = 1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(tw_Nazwa) = 1 THEN '(Razem kontrahent)' ELSE CASE WHEN MAX(tw_Symbol) IS NULL AND GROUPING(tw_Nazwa)=0 THEN '(Usługa jednorazowa)' ELSE MAX(tw_Symbol) END END,  SUM(ob_IloscMag * ob_Znak) as ob_IloscMag,  tw_JednMiary = CASE WHEN GROUPING(adr_Nazwa) =  1 THEN '' WHEN GROUPING(adr_Nazwa) = 0 AND GROUPING(tw_Nazwa) = 1 THEN '' ELSE  MAX(tw_JednMiary) END, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0.0000 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0.0000 END )FROM vwZstSprzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN kh__Kontrahent ON dok_PlatnikId = kh_Id LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN adr__Ewid e ON adrh_IdAdresu = adr_Id WHERE ((adr_TypAdresu = 1) OR (dok_PlatnikAdreshId IS NULL))   GROUP BY adr_Nazwa, tw_Nazwa WITH ROLLUP

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT CONVERT(VARCHAR, dok_DataWyst, 102) as Nazwa, '' as Numer, '' as Rok, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as koszt, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as zysk, CONVERT(MONEY, 0) as marza FROM vwZstSprzWgKhnt WHERE dok_Status <> 2   GROUP BY dok_DataWyst

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT dbo.fnNazwaOkresu('wk', dok_DataWyst) as Nazwa, '' as Numer, datepart(yyyy, dok_DataWyst) as Rok, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as koszt, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak)  as zysk, CONVERT(MONEY, 0) as marza  FROM vwZstSprzWgKhnt WHERE dok_Status <> 2   GROUP BY datepart(yyyy, dok_DataWyst), dbo.fnNazwaOkresu('wk', dok_DataWyst)

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT dbo.fnNazwaOkresu('mm', dok_DataWyst) as Nazwa, datepart(mm, dok_DataWyst) as Numer, datepart(yyyy, dok_DataWyst) as Rok, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as koszt, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as zysk, CONVERT(MONEY, 0) as marza  FROM vwZstSprzWgKhnt WHERE dok_Status <> 2   GROUP BY datepart(yyyy, dok_DataWyst), datepart(mm, dok_DataWyst), dbo.fnNazwaOkresu('mm', dok_DataWyst)

DECLARE	@dataDo DATETIME
SET	@DataDo = 1
SELECT datepart(yyyy, dok_DataWyst) as Nazwa, '' as Numer, '' as Rok, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as koszt, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as zysk, CONVERT(MONEY, 0) as marza  FROM vwZstSprzWgKhnt WHERE dok_Status <> 2   GROUP BY datepart(yyyy, dok_DataWyst)

DECLARE @dataDo DATETIME
 SET @DataDo = 1
 SELECT d.dok_Id, d.dok_DataWyst, d.dok_NrPelny, d.dok_NrPelnyOryg,
 ( d.dok_WartNetto + (d.dok_WartOpWyd-d.dok_WartOpZwr) ) as dok_WartNetto,
 d.dok_WartVat,
 ( d.dok_WartBrutto + (d.dok_WartOpWyd-d.dok_WartOpZwr) ) as dok_WartBrutto,
 SUM(CASE WHEN (k.ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, k.ob_Id)*k.ob_Znak END) as dok_WartMag
 FROM vwZstSprzWgDok d
 INNER JOIN vwZstSprzWgKhnt k ON k.dok_id = d.dok_id

 GROUP BY d.dok_Id, d.dok_DataWyst, d.dok_NrPelny, d.dok_NrPelnyOryg, d.dok_WartNetto, d.dok_WartVat, d.dok_WartBrutto, d.dok_WartMag, d.dok_WartUsNetto, d.dok_WartOpWyd, d.dok_WartOpZwr
 ORDER BY d.dok_DataWyst, d.dok_NrPelny, d.dok_NrPelnyOryg, d.dok_Id

SELECT ob_TowRodzaj AS tw_Rodzaj, tw_Nazwa = CASE WHEN tw_Nazwa = '' THEN '(Brak nazwy towaru)' ELSE CASE WHEN tw_Nazwa IS NULL THEN '(Usługa jednorazowa)' ELSE tw_Nazwa END END, tw_Symbol, grt_Nazwa, SUM(ob_IloscMag * ob_Znak) as ob_IloscMagPdst, tw_JednMiary, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id)*ob_Znak END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END) * ob_Znak) as Zysk, Marza = CONVERT(MONEY, CASE WHEN SUM(ob_WartNetto * ob_Znak)<>0 THEN (SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0.0000 ELSE dbo.fnTabulon_KosztSpr(@DataDo, ob_Id) END)*ob_Znak)/SUM(ob_WartNetto * ob_Znak))*100 ELSE 0.0000 END )FROM vwZstSprzWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id WHERE dok_Status<>2   GROUP BY ob_TowRodzaj, tw_Nazwa, tw_Symbol, grt_Nazwa,tw_JednMiary

SELECT a.tw_Id, a.tw_Rodzaj, a.tw_Symbol, a.tw_Nazwa, a.tw_PodstKodKresk, a.tw_DostSymbol, SUM(e.mr_Pozostalo) as Stan, a.tw_JednMiary, SUM(e.mr_Pozostalo * dbo.fnSel_CenaSeriiOstatnia(e.mr_SeriaId)) as wartosc

SELECT tw_Id, tw_Rodzaj, tw_Symbol, tw_Nazwa, tw_Uwagi, grt_Nazwa, tw_PKWiU, vat_Symbol, tw_DostSymbol, tw_PodstKodKresk, Stan = 1, tw_JednMiary, tw_StanMin = CASE WHEN (tw_StanMin IS NULL) THEN 0 ELSE CASE WHEN jm_Przelicznik IS NULL THEN tw_StanMin ELSE tw_StanMin*jm_Przelicznik END END, Rezerwacja = 1 FROM tw__Towar LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id LEFT JOIN sl_StawkaVAT ON tw_IdVatSp = vat_Id LEFT JOIN tw_JednMiary ON jm_IdTowar=tw_Id AND jm_IdJednMiary=tw_JednStanMin   GROUP BY tw_Id, tw_Rodzaj, tw_Symbol, tw_Nazwa, tw_Uwagi, grt_Nazwa, tw_PKWiU, vat_Symbol, tw_DostSymbol, tw_PodstKodKresk, tw_JednMiary, tw_StanMin, jm_Przelicznik

SELECT * FROM vwWiarygodnaSciezkaAudytu

SELECT tw_Rodzaj = CASE WHEN tw_Nazwa IS NULL THEN 2 ELSE tw_Rodzaj END, tw_Nazwa = CASE WHEN tw_Nazwa = '' THEN '(Brak nazwy towaru)' ELSE CASE WHEN tw_Nazwa IS NULL THEN '(Usługa jednorazowa)' ELSE tw_Nazwa END END, tw_Symbol, grt_Nazwa, SUM(ob_IloscMag ) as ob_IloscMag, tw_JednMiary, SUM(ob_WartBrutto ) as ob_WartBrutto, SUM(ob_WartNetto ) as ob_WartNetto, SUM(CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) as ob_WartMag, SUM((ob_WartNetto-CASE WHEN (ob_TowRodzaj&6)>0 THEN 0 ELSE ob_WartMag END) ) as Zysk FROM vwZstWydWgKhnt LEFT JOIN tw__Towar ON ob_TowId = tw_Id LEFT JOIN sl_GrupaTw ON tw_IdGrupa = grt_Id WHERE dok_Status <> 2   GROUP BY tw_Rodzaj, tw_Nazwa, tw_Symbol, tw_JednMiary, grt_Nazwa

SELECT dok_Id, dok_DataWyst, dok_NrPelnyOryg, adrh_Nazwa, adrh_Adres, adrh_Miejscowosc, dok_WartNetto, dok_WartBrutto, dok_RodzajOperacjiVat, mag_Symbol, mag_Nazwa FROM vwZwrot__Dokument LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN sl_Magazyn ON dok_MagId = mag_Id WHERE 1 = 1

SELECT dok_Id, dok_DataWyst, dok_NrPelnyOryg, adrh_Nazwa, adrh_Adres, adrh_Miejscowosc, (dok_WartNetto+dok_WartOpWyd-dok_WartOpZwr) AS dok_WartNetto, (dok_WartBrutto+dok_WartOpWyd-dok_WartOpZwr) AS dok_WartBrutto, dok_RodzajOperacjiVat, mag_Symbol, mag_Nazwa FROM vwZwrot__Dokument LEFT JOIN adr_Historia ON dok_PlatnikAdreshId = adrh_Id LEFT JOIN sl_Magazyn ON dok_MagId = mag_Id WHERE 1 = 1

DECLARE @RodzajDatyZaliczeniaDoKosztow int

SET @RodzajDatyZaliczeniaDoKosztow = 1

SELECT tw_Rodzaj = CASE WHEN c.tw_Symbol IS NULL THEN 2 ELSE c.tw_Rodzaj END, tw_Symbol = CASE WHEN c.tw_Symbol IS NULL THEN '(Usługa jednorazowa)' ELSE c.tw_Symbol END, tw_Nazwa = CASE WHEN c.tw_Nazwa = '' THEN '(Brak nazwy towaru)' ELSE c.tw_Nazwa END, grt_Nazwa, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, c.tw_JednMiary, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto  FROM vwZstZakWgKhnt a LEFT JOIN tw__Towar c ON a.ob_TowId = c.tw_Id LEFT JOIN sl_GrupaTw d ON c.tw_IdGrupa = d.grt_Id WHERE (1 = 1)   GROUP BY tw_Rodzaj, c.tw_Nazwa, tw_Symbol, c.tw_JednMiary, d.grt_Nazwa

SELECT dok_DataWyst as Nazwa, '' as Numer, '' as Rok, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto FROM vwZstZakWgKhnt a WHERE (1 = 1)   GROUP BY dok_DataWyst ORDER BY dok_DataWyst

SELECT dbo.fnNazwaOkresu('wk', dok_DataWyst) as Nazwa, '' as Numer, datepart(yyyy, dok_DataWyst) as Rok, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto FROM vwZstZakWgKhnt a WHERE (1 = 1)   GROUP BY dbo.fnNazwaOkresu('wk', dok_DataWyst), datepart(yyyy, dok_DataWyst) ORDER BY datepart(yyyy, dok_DataWyst), dbo.fnNazwaOkresu('wk', dok_DataWyst)

SELECT dbo.fnNazwaOkresu('mm', dok_DataWyst) as Nazwa, datepart(mm, dok_DataWyst) as Numer, datepart(yyyy, dok_DataWyst) as Rok, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto FROM vwZstZakWgKhnt a WHERE (1 = 1)   GROUP BY dbo.fnNazwaOkresu('mm', dok_DataWyst), datepart(mm, dok_DataWyst), datepart(yyyy, dok_DataWyst) ORDER BY datepart(mm, dok_DataWyst)

SELECT datepart(yyyy, dok_DataWyst) as Nazwa, '' as Numer, '' as Rok, SUM(ob_IloscMag * ob_Znak) as ob_IloscMag, SUM(ob_WartNetto * ob_Znak) as ob_WartNetto, SUM(ob_WartBrutto * ob_Znak) as ob_WartBrutto FROM vwZstZakWgKhnt a WHERE (1 = 1)   GROUP BY datepart(yyyy, dok_DataWyst) ORDER BY datepart(yyyy, dok_DataWyst)

SELECT uz_Id, uz_Imie + ' ' + uz_Nazwisko as Nazwa, uz_Nazwisko FROM pd_Uzytkownik ORDER BY uz_Nazwisko

SELECT adr_Nazwa, khv_Aktywnosc, khv_PanstwoCzlonkowskie, khv_NumerVat, khv_DataZapytania, khv_Nazwa, khv_Adres, khv_IdentyfikatorZapytania, khv_Zapytanie, uz_Imie + ' ' + uz_Nazwisko AS khv_uz_ImieNazwisko, uz_Nazwisko

SELECT tw_Rodzaj, tw_Symbol, tw_Nazwa, dok_NrPelny,   SUM(ob_IloscMag * ob_Znak) as Ilosc, tw_JednMiary, dok_TerminRealizacji FROM dok__Dokument INNER JOIN dok_Pozycja ON dok_Id = ob_DokHanId INNER JOIN tw__Towar  ON ob_TowId = tw_Id WHERE dok_Typ = 16 AND dok_JestRuchMag = 1   GROUP BY tw_Rodzaj, tw_Symbol, tw_Nazwa, tw_JednMiary, dok_NrPelny, dok_TerminRealizacji

SELECT uz_Id, uz_Imie + ' ' + uz_Nazwisko as Nazwa

SELECT adr_Nazwa, adr_Adres + ', ' + adr_Kod + ' ' + adr_Miejscowosc as khwn_adr_Adres,   khwn_Aktywnosc, khwn_NumerNIP, khwn_DataZapytania,    uz_Imie + ' ' + uz_Nazwisko AS khwn_uz_ImieNazwisko

SELECT nalp_Id AS [#id] FROM kp_NaliczeniePotracenie

SELECT ecp_Id
FROM ecp__zapis
WHERE ecp_RodzajZapisu=1 AND ecp_IdPrac=1 AND ecp_Data=1

SELECT agd_Nazwa FROM sl_BrevAtrybutGodzinDni WHERE agd_Id=1

SELECT * FROM sl_BrevAtrybutGodzinDni WHERE agd_Id=1

SELECT lp_Numer FROM plb_ListaPlac INNER JOIN plb_Wyplata ON lp_Id = wyp_IdListyPlac WHERE wyp_Id=1

SELECT MIN(zfs_Rok),MAX(zfs_Rok) FROM ed_ZFSS

SELECT TOP 1 ?=zfs_Id FROM ed_ZFSS WHERE zfs_Rok=1 AND zfs_Typx1

SELECT CAST(MAX(CASE zfs_typ WHEN 1 THEN 1 ELSE 0 END) AS bit) AS bo ,CAST(MAX(CASE zfs_typ WHEN 1 THEN 1 ELSE 0 END) AS bit) AS rata1 ,CAST(MAX(CASE zfs_typ WHEN 1 THEN 1 ELSE 0 END) AS bit) AS rata2 ,CAST(MAX(CASE zfs_typ WHEN 1 THEN 1 ELSE 0 END) AS bit) AS rataR FROM ed_ZFSS WHERE zfs_Rok=1

SELECT * FROM vwBrevZFSS WHERE ZFSSID=1

SELECT DISTINCT zfs_Rok FROM ed_ZFSS ORDER BY zfs_Rok

SELECT COUNT(*) as IleUmow FROM plb_UmowaKalendarz WHERE uk_IdKalendarza=1

SELECT ecpb_Od, ecpb_Do, ecpb_IdPrac, wyp_Id FROM ecp_Blokada INNER JOIN plb_Wyplata ON ecpb_IdObiektu=wyp_Id INNER JOIN plb_Umowa ON wyp_IdUmowy=up_Id INNER JOIN plb_UmowaKalendarz ON (up_Id = uk_IdUmowy AND uk_IdKalendarza=1) WHERE ecpb_RodzajObiektu=1 AND ecpb_Do >= 1 ORDER BY ecpb_Do DESC

SELECT ak_Id AS [#id] FROM kp_Akord

SELECT pr_Id AS [#id] FROM kp_Prowizja

SELECT TOP(1) pr_Id FROM pr_Pracownik

SELECT * FROM ecp__Zapis INNER JOIN ecp_Obecnosc ON ecp_Id = ecpo_IdZapis
LEFT OUTER JOIN pd_Uzytkownik   ON ecp_KorektaKto = uz_Id
WHERE ((ecp_Data BETWEEN 1 AND 1 = 1) OR ( ecp_Data < 1 AND ecp_DataDo >= 1)) AND ecp_IdPrac=1 AND ecp_RodzajZapisu=4

SELECT * FROM ecp__Zapis WHERE ((ecp_Data BETWEEN 1 AND 1 = 1) OR ( ecp_Data < 1 AND ecp_DataDo >= 1)) AND ecp_IdPrac=1 AND ecp_RodzajZapisu=8

SELECT ?=ZatrudnienieKrotkie FROM vwBrevUmowy WHERE up_Id=1

SELECT ?=ZATRUDNIENIE_KROTKIE FROM vwBrevUmowyCP WHERE IDENT=1

SELECT ?=ru_Numer FROM plb_RachunekDoUmowyCP WHERE ru_Id=1

SELECT ?=lp_Numer FROM plb_Wyplata INNER JOIN plb_ListaPlac ON wyp_IdListyPlac = lp_Id WHERE wyp_Id=1

SELECT * FROM vwBrevCRAkord WHERE IDENT = 1

SELECT * FROM sl_StawkaAkordowa

SELECT * FROM sl_StawkaAkordowaProg ORDER BY sap_Prog

SELECT x_Kolumna FROM kp_Akord
WHERE 1 = 1
 AND ak_SposobRozliczenia=1 AND ak_Status=1 AND ak_Data >= 1 AND ak_Data <= 1

SELECT x_Kolumna FROM kp_Prowizja
WHERE 1 = 1
 AND pr_SposobRozliczenia=1 AND pr_Status=1 AND pr_Data >= 1 AND pr_Data <= 1

SELECT x_Kolumna FROM kp_NaliczeniePotracenie
WHERE
     nalp_IdUmowy=1 AND nalp_SposobRozliczenia=1 AND nalp_Status=1 AND nalp_Data >= 1 AND nalp_Data <= 1

SELECT x_Kolumna FROM vwBrevPotraceniaKomornicze
WHERE
     kp_IdPracownika=(SELECT up_IdPracownika FROM plb_Umowa WHERE up_Id=1)
 AND StatusRozliczenia=1 AND kp_DataOd <= 1  AND 1=
 CASE WHEN Zawieszenie=1 THEN
 	(CASE WHEN
		 (kp_ZawieszenieDataOd<=1 AND ((kp_ZawieszenieDataDo IS NULL) OR (kp_ZawieszenieDataDo>=1))) 	 THEN 0 ELSE 1 END)
ELSE 1 END
AND 1=
	CASE WHEN DATEDIFF(mm, 1, kp_DataOd) % kp_CzestotliwoscPotracania=0 THEN 1
	ELSE 0 END

UPDATE kp_Akord
 SET
 ak_Status=1,
 ak_IdDokRozlWyplata=1,
 ak_IdDokRozlRachunek=1
WHERE ak_Id in ( 1 )

UPDATE kp_Prowizja
 SET
 pr_Status=1,
 pr_IdDokRozlWyplata=1,
 pr_IdDokRozlRachunek=1
WHERE pr_Id in ( 1 )

UPDATE kp_NaliczeniePotracenie
 SET
 nalp_Status=1,
 nalp_IdDokRozliczajacego=1
WHERE nalp_Id in ( 1 )

SELECT ak_Id FROM kp_Akord
WHERE 1 = 1

SELECT pr_Id FROM kp_Prowizja
WHERE 1 = 1

SELECT nalp_Id FROM kp_NaliczeniePotracenie
WHERE
     nalp_IdDokRozliczajacego=1

SELECT ?=ISNULL(SUM(kpp_KwotaPotracona),0) FROM kp_PozycjaDefinicji INNER JOIN plb_Wyplata ON kpp_IdDokumentRozliczajacy=wyp_Id INNER JOIN plb_Umowa ON wyp_IdUmowy=up_Id INNER JOIN plb_ListaPlac ON wyp_IdListyPlac=lp_Id WHERE DATEDIFF(m, lp_Miesiac, 1)=0 AND up_IdPracownika=(SELECT up_IdPracownika FROM plb_Umowa WHERE up_Id=1)

SELECT vwBrevPotraceniaKomornicze.*, ISNULL(SumKwotaPotraconaMiesiac,0) AS SumKwotaPotraconaMiesiac FROM vwBrevPotraceniaKomornicze  LEFT JOIN ( SELECT kpp_IdDefinicji, ISNULL(SUM(kpp_KwotaPotracona),0) AS SumKwotaPotraconaMiesiac FROM kp_PozycjaDefinicji INNER JOIN plb_Wyplata ON kpp_IdDokumentRozliczajacy=wyp_Id INNER JOIN plb_ListaPlac ON wyp_IdListyPlac=lp_Id WHERE DATEDIFF(m,lp_Miesiac,1)=0 GROUP BY kpp_IdDefinicji) AS A ON kp_Id=kpp_IdDefinicji WHERE kp_IdPracownika=(SELECT up_IdPracownika FROM plb_Umowa WHERE up_Id=1) AND StatusRozliczenia=1 AND kp_DataOd<=1  AND 1=CASE WHEN Zawieszenie=1 THEN (CASE WHEN (kp_ZawieszenieDataOd<=1 AND ((kp_ZawieszenieDataDo IS NULL) OR (kp_ZawieszenieDataDo>=1))) THEN 0 ELSE 1 END) ELSE 1 END AND 1=CASE WHEN DATEDIFF(mm, 1, kp_DataOd) % kp_CzestotliwoscPotracania=0 THEN 1 ELSE 0 END ORDER BY kp_PriorytetPotracenia, kp_Id

SELECT DISTINCT ak_Id
FROM kp_Akord
INNER JOIN plb_Umowa ON ak_IdUmowyOPrace = up_Id

SELECT DISTINCT ak_Id
FROM kp_Akord
INNER JOIN plb_UmowaCP ON ak_IdUmowyCywilnoprawnej = ucp_Id

SELECT DISTINCT ak_Id
FROM kp_Akord
INNER JOIN sl_StawkaAkordowa ON sa_Id=ak_IdStawkiAkordowej

SELECT DISTINCT IDENT
FROM vwBrevAkordy

SELECT NUMER,PRAC_IMIE,PRAC_NAZWISKO FROM vwBrevUmowyLookup WHERE IDENT=1 AND TYP=1

SELECT zal_IdStawkiAkrodowej FROM sl_ZestawAkordowyAkord WHERE zal_IdZestawu=1

SELECT up_Id FROM plb_Umowa

SELECT ucp_Id FROM plb_UmowaCP WHERE ucp_DataOd<=1 AND (ucp_NaCzas=1 OR ucp_DataDo IS NULL OR ucp_DataDo>=1) AND (ucp_Rozwiazana=0 OR ucp_DataRozwiazania IS NULL OR ucp_DataRozwiazania>=1)

SELECT sa_Nazwa,sa_Jednostka,sa_TypStawki FROM sl_StawkaAkordowa WHERE sa_Id=1

SELECT * FROM kp_Akord  WHERE Month(ak_Data)=1 AND Year(ak_Data)=1

SELECT sp_Nazwa FROM kp_NaliczeniePotracenie

SELECT * FROM plb_Skladnik WHERE sp_Id=1

SELECT * FROM vwBrevCRNaliczeniaPotracenia WHERE IDENT = 1

SELECT DISTINCT nalp_Id
FROM kp_NaliczeniePotracenie
INNER JOIN plb_Umowa ON nalp_IdUmowy = up_Id

SELECT DISTINCT nalp_Id
FROM kp_NaliczeniePotracenie
INNER JOIN plb_Skladnik ON nalp_IdSkladnika = sp_Id

SELECT DISTINCT IDENT
FROM vwBrevNaliczeniaPotracenia

SELECT sp_Nazwa,sp_Rodzaj FROM plb_Skladnik WHERE sp_Id=1 AND sp_Typ=1

SELECT SUM(kp_ProcentWynagrodzeniaPotracany) FROM kp_KomornikPozyczkaDefinicja
WHERE (kp_IdPracownika=1) AND (kp_Rodzaj=1 OR kp_Rodzaj=1 OR kp_Rodzaj=1) AND kp_Id <> 1

SELECT * FROM kp_PozycjaDefinicji WHERE kpp_IdDefinicji = 1 AND kpp_SposobRozliczenia = 0

SELECT kpp_Id FROM kp_PozycjaDefinicji WHERE kpp_IdDefinicji = 1 AND kpp_SposobRozliczenia = 1

SELECT * FROM kp_KomornikPozyczkaDefinicja WHERE kp_Id=1

SELECT DISTINCT kp_Id
FROM kp_KomornikPozyczkaDefinicja
INNER JOIN plb_Skladnik ON kp_IdSkladnika = sp_Id

SELECT DISTINCT kp_Id FROM kp_KomornikPozyczkaDefinicja

SELECT pr_Nazwisko+' '+pr_Imie FROM pr_Pracownik WHERE pr_Id=1

SELECT Saldo, kp_SposobPotracania FROM vwBrevPotraceniaKomornicze WHERE kp_Id=1

SELECT * FROM kp_PozycjaDefinicji WHERE kpp_IdDefinicji=1

SELECT kp_Nazwa FROM kp_KomornikPozyczkaDefinicja WHERE kp_Id=1

SELECT * FROM vwBrevCRProwizja WHERE IDENT = 1

SELECT * FROM sl_StawkaProwizyjna

SELECT * FROM sl_StawkaProwizyjnaProg ORDER BY spp_Prog

SELECT DISTINCT pr_Id
FROM kp_Prowizja
INNER JOIN plb_Umowa ON pr_IdUmowyOPrace = up_Id

SELECT DISTINCT pr_Id
FROM kp_Prowizja
INNER JOIN plb_UmowaCP ON pr_IdUmowyCywilnoprawnej = ucp_Id

SELECT DISTINCT pr_Id
FROM kp_Prowizja
INNER JOIN sl_StawkaProwizyjna ON sp_Id=pr_IdStawkiProwizyjnej

SELECT DISTINCT IDENT
FROM vwBrevProwizje

SELECT sp_Nazwa,sp_TypStawki FROM sl_StawkaProwizyjna WHERE sp_Id=1

SELECT * FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id = ecpa_IdZapis
LEFT OUTER JOIN sl_OpisAbsencji ON ecpa_OpisAbsencji = oa_Id
LEFT OUTER JOIN pd_Uzytkownik   ON ecp_KorektaKto = uz_Id
LEFT OUTER JOIN ecp_AbsencjaPrzedKorekta ON ecp_Id = ecpapk_IdZapis
WHERE ((ecp_Data BETWEEN 1 AND 1 = 1) OR ( ecp_Data < 1 AND ecp_DataDo >= 1)) AND ecp_IdPrac=1 AND ecp_RodzajZapisu=1

SELECT pr_Id, pr_Imie, pr_Nazwisko, up_Numer FROM pr_Pracownik INNER JOIN plb_Umowa ON pr_Id = up_IdPracownika WHERE pr_Aktywny = 1 AND  up_DataOd<=1 AND (up_DataRozwiazania IS NULL OR up_DataRozwiazania>=1) AND (up_DataDo IS NULL OR up_DataDo>=1) ORDER BY pr_Nazwisko, pr_Imie

SELECT ?=ISNULL(SUM(pza_DniOpiekiNadDzieckiem),0), ?=ISNULL(SUM(pza_GodzinOpiekiNadDzieckiem),0)FROM pr_Zatrudnienie WHERE (pza_IdPracownika=1) AND (YEAR(pza_DataDo)=1)

SELECT SUM( DATEDIFF(d, CASE WHEN ecp_Data < 1 THEN 1 ELSE ecp_Data END, CASE WHEN ecp_DataDo >= 1 THEN 1 ELSE ecp_DataDo END )+1)  AS DniChoroby
 FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id = ecpa_IdZapis
 WHERE ecpa_Rodzaj = 1 AND ecpa_KodPrzerwy = 'x' AND ecp_Data <= 1 AND ecp_DataDo >= 1
 AND ecp_RodzajZapisu = 1 AND ecp_IdPrac = 1

SELECT pbo_DniChorobowe FROM pr_BO, plb_Parametr WHERE pbo_IdPracownika=1 AND gp_RokStartu=1 AND pbo_DniChorobowe>0

SELECT ekw_Godziny FROM ecp_Ekwiwalent WHERE ekw_IdPrac=1 AND YEAR(ekw_MiesRozl)=1 AND MONTH(ekw_MiesRozl)<=1

SELECT ekw_Godziny FROM ecp_Ekwiwalent WHERE ekw_IdPrac=1 AND ((YEAR(ekw_MiesRozl)<1) OR (YEAR(ekw_MiesRozl)=1 AND MONTH(ekw_MiesRozl)<=1)) AND ((YEAR(ekw_MiesRozl)>1) OR (YEAR(ekw_MiesRozl)=1 AND MONTH(ekw_MiesRozl)>=1))

SELECT pbo_UrlopWyp, pbo_UrlopDobowyWymiar FROM pr_BO, plb_Parametr WHERE pbo_IdPracownika=1 AND gp_RokStartu=1 AND pbo_UrlopWyp>0

SELECT pbo_UrlopWyp FROM pr_BO, plb_Parametr WHERE pbo_IdPracownika=1 AND gp_RokStartu>=1 AND gp_RokStartu<=1 AND pbo_UrlopWyp>0

SELECT pbo_OkresyNieskladkowe FROM pr_BO WHERE pbo_IdPracownika=1

SELECT ecpa_Rodzaj, ecp_Data, ecp_DataDo, ecpa_Procent, ecpa_KodPrzerwy FROM ecp_Absencja INNER JOIN ecp__Zapis ON ecpa_IdZapis = ecp_Id WHERE ecpa_Rodzaj IN (1,1,1) AND ecp_RodzajZapisu = 1 AND ecp_IdPrac = 1 AND ((ecp_Data>=1 AND ecp_Data<=1) OR (ecp_DataDo>=1 AND ecp_DataDo<=1)) ORDER BY ecp_Data

UPDATE ecp_Absencja
SET ecpa_KodPrzerwy = '3xx'
WHERE ecpa_Rodzaj = 1 AND ecpa_KodPrzerwy <> '314'

SELECT ecpb_Od, ecpb_Do, ecpb_IdPrac, wyp_LiczbaDniZasChorobowego, wyp_PierwDzienZasChor
FROM ecp_Blokada INNER JOIN plb_Wyplata ON ecpb_IdObiektu=wyp_Id
WHERE ecpb_RodzajObiektu=1

SELECT ?=uk_WymiarDobowy FROM plb_Umowa  JOIN plb_UmowaKalendarz ON up_Id = uk_IdUmowy  WHERE up_IdPracownika = 1  ORDER BY up_DataOd

SELECT ?=gp_MiesSkladStale FROM plb_Parametr

SELECT ?=gp_MiesSkladZmienne FROM plb_Parametr

SELECT ?=COUNT(*)FROM ecp_Blokada WHERE ecpb_IdPrac=1 AND x_Kolumna BETWEEN ecpb_od AND ecpb_Do

UPDATE tav_ident SET ido_wartosc=(
	CASE WHEN (SELECT MAX(1) FROM x_Tabela) IS NULL THEN 1001 ELSE
		 (SELECT MAX(1) FROM x_Tabela)
	END
)+1 WHERE ido_nazwa='x'

SELECT ecp_Id FROM ecp__Zapis WHERE ecp_Data=ecp_DataDo AND ecp_DataDo=1 AND ecp_RodzajZapisu=1 AND ecp_IdPrac=1

SELECT pr_Nazwisko + ' ' +  pr_Imie AS ImieNazw, pr_Plec FROM pr_Pracownik WHERE pr_Id=1

SELECT ecp_Id, ecp_Data, ecp_DataDo, ecp_KorektaPrzedRodzajZapisu, ecp_Korekta FROM ecp__Zapis
WHERE ((ecp_Data BETWEEN 1 AND 1 = 1) OR ( ecp_Data < 1 AND ecp_DataDo >= 1))
AND ecp_IdPrac=1

UPDATE ecp__Zapis SET ecp_DataDo =1 WHERE ecp_Id=1

UPDATE ecp__Zapis SET ecp_Data =1 WHERE ecp_Id=1

DELETE FROM ecp_Absencja WHERE ecpa_IdZapis=1

DELETE FROM ecp_Obecnosc WHERE ecpo_IdZapis=1

DELETE FROM ecp_Godzina  WHERE ecpg_IdZapis=1

DELETE FROM ecp__Zapis WHERE ecp_Id=1

INSERT INTO ecp_AbsencjaPrzedKorekta (ecpapk_Id, ecpapk_IdZapis, ecpapk_Rodzaj, ecpapk_KodPrzerwy, ecpapk_KodChoroby, ecpapk_NrZwolnienia, ecpapk_NrChoroby, ecpapk_Procent, ecpapk_Wypadek, ecpapk_UrlopNaZadanie, ecpapk_MiesSkladStale, ecpapk_MiesSkladZmienne, ecpapk_OpisAbsencji, ecpapk_WspolczynnikWaloryzacji, ecpapk_Pierwotnie3xx, ecpapk_PodstawaUrlWych)SELECT CASE WHEN (SELECT MAX(ecpapk_Id)+1 FROM ecp_AbsencjaPrzedKorekta) IS NULL THEN 1000 ELSE (SELECT MAX(ecpapk_Id)+1 FROM ecp_AbsencjaPrzedKorekta) END, ecpa_IdZapis, ecpa_Rodzaj, ecpa_KodPrzerwy, ecpa_KodChoroby, ecpa_NrZwolnienia, ecpa_NrChoroby, ecpa_Procent, ecpa_Wypadek, ecpa_UrlopNaZadanie, ecpa_MiesSkladStale, ecpa_MiesSkladZmienne, ecpa_OpisAbsencji, ecpa_WspolczynnikWaloryzacji, ecpa_Pierwotnie3xx, ecpa_PodstawaUrlWych FROM ecp_Absencja	WHERE ecpa_IdZapis=1 AND (SELECT ecp_Korekta FROM ecp__Zapis WHERE ecp_Id=1) = 0

INSERT INTO ecp_ObecnoscPrzedKorekta
(  ecpopk_Id, ecpopk_IdZapis,  ecpopk_IdAtrybut,  ecpopk_ZwykleDzienne
,  ecpopk_ZwykleNocne,  ecpopk_NadlPlatne,  ecpopk_NadlPlatneNocne,
ecpopk_NadlRozlicz,  ecpopk_AbsPotrac,  ecpopk_AbsRozlicz, ecpopk_AbsRozlBezWnPrac )
SELECT
CASE WHEN (SELECT MAX(ecpopk_Id)+1 FROM ecp_ObecnoscPrzedKorekta) IS  null
THEN 1000
ELSE (SELECT MAX(ecpopk_Id)+1 FROM ecp_ObecnoscPrzedKorekta) END
,ecpo_IdZapis,  ecpo_IdAtrybut,  ecpo_ZwykleDzienne
,  ecpo_ZwykleNocne,  ecpo_NadlPlatne,  ecpo_NadlPlatneNocne,
ecpo_NadlRozlicz,  ecpo_AbsPotrac,  ecpo_AbsRozlicz, ecpo_AbsRozlBezWnPrac FROM ecp_Obecnosc
WHERE ecpo_IdZapis=1
AND (SELECT ecp_Korekta FROM ecp__Zapis WHERE ecp_Id=1) = 0

UPDATE ecp_AbsencjaPrzedKorekta SET  ecpapk_IdZapis=1 WHERE ecpapk_IdZapis=1

UPDATE ecp_ObecnoscPrzedKorekta SET  ecpopk_IdZapis=1 WHERE ecpopk_IdZapis=1

DELETE FROM ecp_Absencja WHERE ecpa_IdZapis=1
DELETE FROM ecp_Obecnosc WHERE ecpo_IdZapis=1
DELETE FROM ecp_Godzina WHERE ecpg_IdZapis=1

INSERT INTO ecp_Absencja (ecpa_Id, ecpa_IdZapis, ecpa_Rodzaj, ecpa_KodPrzerwy, ecpa_KodChoroby, ecpa_NrZwolnienia, ecpa_NrChoroby, ecpa_Procent, ecpa_Wypadek, ecpa_UrlopNaZadanie, ecpa_MiesSkladStale, ecpa_MiesSkladZmienne, ecpa_OpisAbsencji, ecpa_WspolczynnikWaloryzacji, ecpa_Pierwotnie3xx, ecpa_PodstawaUrlWych)SELECT CASE WHEN (SELECT MAX(ecpa_Id)+1 FROM ecp_Absencja) IS NULL THEN 1000 ELSE (SELECT MAX(ecpa_Id)+1 FROM ecp_Absencja) END, ecpapk_IdZapis, ecpapk_Rodzaj, ecpapk_KodPrzerwy, ecpapk_KodChoroby, ecpapk_NrZwolnienia, ecpapk_NrChoroby, ecpapk_Procent, ecpapk_Wypadek, ecpapk_UrlopNaZadanie, ecpapk_MiesSkladStale, ecpapk_MiesSkladZmienne, ecpapk_OpisAbsencji, ecpapk_WspolczynnikWaloryzacji, ecpapk_Pierwotnie3xx, ecpapk_PodstawaUrlWych FROM ecp_AbsencjaPrzedKorekta	WHERE ecpapk_IdZapis=1

INSERT INTO ecp_Obecnosc
(ecpo_Id, ecpo_IdZapis,  ecpo_IdAtrybut,  ecpo_ZwykleDzienne
,  ecpo_ZwykleNocne,  ecpo_NadlPlatne,  ecpo_NadlPlatneNocne,
ecpo_NadlRozlicz,  ecpo_AbsPotrac,  ecpo_AbsRozlicz, ecpo_AbsRozlBezWnPrac)
SELECT
CASE WHEN (SELECT MAX(ecpo_Id)+1 FROM ecp_Obecnosc) IS  null
THEN 1000
ELSE (SELECT MAX(ecpo_Id)+1 FROM ecp_Obecnosc) END,
ecpopk_IdZapis,  ecpopk_IdAtrybut,  ecpopk_ZwykleDzienne
,  ecpopk_ZwykleNocne,  ecpopk_NadlPlatne,  ecpopk_NadlPlatneNocne,
ecpopk_NadlRozlicz,  ecpopk_AbsPotrac,  ecpopk_AbsRozlicz, ecpopk_AbsRozlBezWnPrac
	FROM ecp_ObecnoscPrzedKorekta	WHERE ecpopk_IdZapis=1

DELETE FROM ecp_AbsencjaPrzedKorekta WHERE ecpapk_IdZapis=1

DELETE FROM ecp_ObecnoscPrzedKorekta WHERE ecpopk_IdZapis=1

UPDATE ecp__Zapis SET
ecp_RodzajZapisu=1,  ecp_Korekta=0, ecp_PrzedKorekta='', ecp_KorektaKiedy=NULL, ecp_KorektaKto=NULL
, ecp_KorektaRozliczWyplata=0, ecp_KorektaIdRozliczajacejWyplaty=NULL, ecp_KorektaPrzedRodzajZapisu=NULL
WHERE ecp_Id=1

SELECT ?=ISNULL(SUM(pza_DniOpiekiNadDzieckiem),0), ?=ISNULL(SUM(pza_GodzinOpiekiNadDzieckiem),0) FROM pr_Zatrudnienie WHERE (pza_IdPracownika=1) AND (YEAR(pza_DataDo)=1)

SELECT ecp_Data, ecp_DataDo
FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecpa_IdZapis = ecp_Id
WHERE ((ecp_Data BETWEEN 1 AND 1 = 1) OR
( ecp_Data < 1 AND ecp_DataDo >= 1))
AND ecp_RodzajZapisu = 1
AND ecp_IdPrac=1
AND ecpa_Rodzaj=1
AND ecpa_KodPrzerwy

SELECT ecp_Data, ecp_DataDo, ecp_RodzajZapisu
FROM ecp__Zapis
WHERE ((ecp_Data BETWEEN 1 AND 1 = 1) OR
( ecp_Data < 1 AND ecp_DataDo >= 1))
AND ecp_Korekta=1
AND ecp_RodzajZapisu IN (1,1)
AND ecp_IdPrac=1

SELECT ecp_Data, ecp_DataDo, ecp_RodzajZapisu
FROM ecp__Zapis
WHERE ecp_KorektaIdRozliczajacejWyplaty = 1
      AND ecp_RodzajZapisu IN (1,1)

SELECT ecpb_Id, ecpb_Od, ecpb_Do FROM ecp_Blokada WHERE ecpb_IdPrac = 1 AND ecpb_IdObiektu = 1 AND ecpb_RodzajObiektu = 1

SELECT ksw_Kod, ksw_Opis
FROM sl_KodSwiadczenia
ORDER BY ksw_Opis

SELECT ecp_Data, ecp_DataDo  FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecp_IdPrac=1AND ((ecp_Data>=1 AND ecp_Data<1) OR(ecp_Data<=1 AND ecp_DataDo>=1))

SELECT ?=ISNULL(SUM(pza_DniUrlopuWypNaZadanie),0) FROM pr_Zatrudnienie WHERE (pza_IdPracownika=1) AND (YEAR(pza_DataDo)=1)

SELECT gp_McPierwszejWyplaty FROM plb_Parametr

SELECT MIN(lp_DataWyplaty) AS MinDate, MAX(lp_DataWyplaty) AS MaxDate FROM plb_ListaPlac

SELECT MIN(ru_DataWystawienia) AS MinDate, MAX(ru_DataWystawienia) AS MaxDate FROM plb_rachunekDoUmowyCP

SELECT up_Id AS Id, uk_DataOd AS Od, CASE WHEN uk_DataDo IS NULL THEN CASE WHEN up_DataRozwiazania IS NULL THEN up_DataDo ELSE up_DataRozwiazania END ELSE uk_DataDo END AS Do, uk_WymiarLicznik AS WL, uk_WymiarMianownik AS WM FROM plb_Umowa INNER JOIN plb_UmowaKalendarz ON up_Id=uk_IdUmowy WHERE up_IdPracownika=1 AND uk_DataOd<=1 ORDER BY uk_DataOd DESC

SELECT MIN(ecp_Data) AS Od, MAX(CASE WHEN ecp_DataDo>1 THEN 1 ELSE ecp_DataDo END) AS Do FROM ecp__Zapis INNER JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecpa_Rodzaj IN (1,1,1) AND ecp_IdPrac=1 AND ecp_Data<=1 AND ecp_Data>=1 GROUP BY YEAR(ecp_Data), MONTH(ecp_Data) ORDER BY YEAR(ecp_Data) DESC, MONTH(ecp_Data) DESC

SELECT pbo_ChorobaWOst3Mies, pbo_ChorobaMiesiac, pbo_ChorobaPodstawa, pbo_ChorPodst1 AS P1, pbo_ChorPodst2 AS P2, pbo_ChorPodst3 AS P3, pbo_ChorPodst4 AS P4, pbo_ChorPodst5 AS P5, pbo_ChorPodst6 AS P6, pbo_ChorPodst7 AS P7, pbo_ChorPodst8 AS P8, pbo_ChorPodst9 AS P9, pbo_ChorPodst10 AS P10, pbo_ChorPodst11 AS P11, pbo_ChorPodst12 AS P12, pbo_ChorWPodst1 AS W1, pbo_ChorWPodst2 AS W2, pbo_ChorWPodst3 AS W3, pbo_ChorWPodst4 AS W4, pbo_ChorWPodst5 AS W5, pbo_ChorWPodst6 AS W6, pbo_ChorWPodst7 AS W7, pbo_ChorWPodst8 AS W8, pbo_ChorWPodst9 AS W9, pbo_ChorWPodst10 AS W10, pbo_ChorWPodst11 AS W11, pbo_ChorWPodst12 AS W12 FROM pr_BO WHERE pbo_IdPracownika=1

SELECT lp_Miesiac, SUM(wyp_KwotaChorobowego) AS Kwota, MAX(CASE WHEN wyp_CzyWchodziDoWyznaczaniaChor=1 THEN 1 ELSE 0 END) AS Wchodzi FROM plb_Wyplata INNER JOIN plb_ListaPlac ON wyp_IdListyPlac=lp_Id WHERE wyp_IdUmowy IN (1) AND lp_Miesiac<1 AND lp_Miesiac>=1 GROUP BY lp_Miesiac ORDER BY lp_Miesiac DESC

DELETE FROM  ecp_AbsencjaPrzedKorekta WHERE ecpapk_IdZapis=1

DELETE FROM  ecp_ObecnoscPrzedKorekta WHERE ecpopk_IdZapis=1

SELECT uwcp_Id, uwcp_Data, slk_RodzajGodzin
FROM ((plb_Umowa inner join plb_UmowaWyjatekCzasuPracy on up_Id = uwcp_IdUmowy )
INNER JOIN plb_UmowaKalendarz on uk_IdUmowy = up_Id)
INNER JOIN sl_Kalendarz on uk_IdKalendarza = slk_Id
WHERE up_IdPracownika = 1
AND (uwcp_Data >= up_DataOd and (uwcp_Data <= up_DataDo OR up_DataDo IS NULL))
AND (uk_DataOd <= uwcp_Data and (uwcp_Data <= uk_DataDo OR uk_DataDo IS NULL))

SELECT kpr_Id FROM kpr__Ksiega WHERE kpr_TypObiektu=1 AND DateDiff(month,kpr_DataZdarzenia,1)=0

SELECT ke.pojke_Jako AS Jako, COUNT(kew.pojkw_IdKosztyEksploatacji) AS Count FROM poj_KosztyEksploatacji AS ke LEFT JOIN ( SELECT pojkw_IdKosztyEksploatacji, pojkw_IdPojazdu FROM poj_KosztyEksploatacjiWpis WHERE pojkw_IdPojazdu = 1 ) AS kew ON ke.pojke_Id = kew.pojkw_IdKosztyEksploatacji WHERE MONTH(ke.pojke_Data) = 1 AND YEAR(ke.pojke_Data) = 1 GROUP BY ke.pojke_Jako

SELECT ppr_Id FROM poj_Eksploatacja

SELECT TOP 1 ?=Licznik FROM
(SELECT ppr_StanLicznika AS Licznik,ppr_Data AS Data FROM poj_Eksploatacja
WHERE ppr_Typ=1 AND ppr_IdPojazdu=1 AND ppr_Data <=1 AND ppr_StanLicznika IS NOT NULL AND ppr_Id<>1
UNION
SELECT poj_StanLicznika AS Licznik, poj_DataRozpoczecia AS Data FROM poj_Pojazd
WHERE poj_Id = 1 AND poj_DataRozpoczecia <=1 AND poj_StanLicznika IS NOT NULL
) AS Stany
ORDER BY Data DESC, Licznik DESC

SELECT TOP 1 ?=ppr_StanLicznika FROM poj_Eksploatacja WHERE ppr_Typ=1 AND ppr_IdPojazdu=1 AND ppr_Data>1 AND ppr_StanLicznika IS NOT NULL AND ppr_StanLicznika<>0 AND ppr_Id<>1 ORDER BY ppr_Data, ppr_StanLicznika

SELECT ?=poj_DataRozpoczecia FROM poj_Pojazd WHERE poj_Id=1

SELECT ?=SUM(ppr_Km) FROM poj_Eksploatacja WHERE ppr_Typ=1 AND ppr_IdPojazdu=1 AND ppr_Data BETWEEN 1 AND 1 = 1 AND ppr_Km IS NOT NULL

SELECT ?=poj_StanLicznika FROM poj_Pojazd WHERE poj_Id=1

SELECT ?=poj_DataKoncaEwidencji FROM poj_Pojazd WHERE poj_Id=1

SELECT ?=MAX(ISNULL(ppr_StanLicznika,0)) FROM poj_Eksploatacja WHERE ppr_Typ=1 AND ppr_IdPojazdu=1

SELECT ?=COUNT(ppr_Id) FROM poj_Eksploatacja WHERE ppr_Typ=1 AND ppr_IdPojazdu=1 AND ppr_Data>=1 AND ppr_Id<>1

SELECT ?=poj_PelneOdliczenieVAT FROM poj_Pojazd WHERE poj_Id=1

select ppr_Id from poj_Eksploatacja where ppr_IdPojazdu=1

SELECT * FROM poj_Eksploatacja WHERE ppr_Typ=1 AND ppr_IdPojazdu=1 AND ppr_Data>=1 ORDER BY ppr_Data, ppr_Id

SELECT ev_Id FROM vat__EwidVAT WHERE ev_Rodzaj=1 AND ((ev_TypObiektu=1 AND ev_IdObiektu=1) OR ev_IdRachunkuZaPrzejazd = 1)

SELECT kpr_IdObiektu FROM kpr__Ksiega WHERE kpr_TypObiektu=1 AND kpr_DataZdarzenia>=1

SELECT kpr_IdObiektu FROM kpr__Ksiega WHERE kpr_TypObiektu=1 AND kpr_IdObiektu Is Null AND (Month(kpr_DataZdarzenia)=1) AND (Year(kpr_DataZdarzenia)=1)

SELECT kpr_IdObiektu FROM kpr__Ksiega WHERE kpr_TypObiektu=1 AND kpr_IdObiektu>0 AND (Month(kpr_DataZdarzenia)=1) AND (Year(kpr_DataZdarzenia)=1)

SELECT poj_Id AS Id, poj_Marka+' '+poj_NrRej AS Pojazd,  SUM( Case When Month(E.ppr_Data)=1 AND Year(E.ppr_Data)=1 Then ppr_WartoscR Else Cast(0 AS Money) End) AS WartoscR,   SUM( Case When Month(E.ppr_Data)<=1 AND Year(E.ppr_Data)=1 Then ppr_WartoscR Else Cast(0 AS Money) End) AS WartoscRN,   SUM( Case When Month(E.ppr_Data)=1 AND Year(E.ppr_Data)=1 Then ppr_WartoscP Else Cast(0 AS Money) End) AS WartoscP,   SUM( Case When Month(E.ppr_Data)<=1 AND Year(E.ppr_Data)=1 Then ppr_WartoscP Else Cast(0 AS Money) End) AS WartoscPN FROM poj_Pojazd   LEFT  JOIN poj_Eksploatacja E ON poj_Pojazd.poj_Id=E.ppr_IdPojazdu WHERE (poj_UzywanyJako IS NULL OR poj_UzywanyJako != 1 OR poj_PelneOdliczenieVAT!=1)GROUP BY poj_Id ,poj_Marka,poj_NrRej ORDER BY poj_Id

SELECT pojke_Id FROM poj_KosztyEksploatacji WHERE pojke_Data>=1

SELECT pojke_Jako FROM poj_KosztyEksploatacji WHERE Month(pojke_Data) = 1 AND Year(pojke_Data) = 1

SELECT poj_Id AS Id, poj_Marka+' '+poj_NrRej AS Pojazd,  SUM( Case When Month(E.ppr_Data)=1 AND Year(E.ppr_Data)=1 Then ppr_WartoscR Else Cast(0 AS Money) End) AS WartoscR,   SUM( Case When E.ppr_Data>=1 AND E.ppr_Data <=1 Then ppr_WartoscR Else Cast(0 AS Money) End) AS WartoscRN,   SUM( Case When Month(E.ppr_Data)=1 AND Year(E.ppr_Data)=1 Then ppr_WartoscP Else Cast(0 AS Money) End) AS WartoscP,   SUM( Case When E.ppr_Data>=1 AND E.ppr_Data <=1 Then ppr_WartoscP Else Cast(0 AS Money) End) AS WartoscPN FROM poj_Pojazd   LEFT JOIN poj_Eksploatacja E ON poj_Pojazd.poj_Id=E.ppr_IdPojazdu WHERE (poj_UzywanyJako IS NULL OR poj_UzywanyJako != 1 OR poj_PelneOdliczenieVAT!=1)GROUP BY poj_Id ,poj_Marka,poj_NrRej ORDER BY poj_Id

SELECT kpr_ZakupyWydatki FROM kpr__Ksiega WHERE kpr_TypObiektu=1 AND kpr_IdObiektu Is Null AND (Month(kpr_DataZdarzenia)=1) AND (Year(kpr_DataZdarzenia)=1)

SELECT poj_Id AS Id, poj_Marka+' '+poj_NrRej AS Pojazd, kpr_IdObiektu, kpr_ZakupyWydatki AS Razem FROM poj_Pojazd INNER JOIN kpr__Ksiega ON kpr__Ksiega.kpr_IdObiektu = poj_Pojazd.poj_Id WHERE kpr_TypObiektu=1 AND (Month(kpr_DataZdarzenia)=1) AND (Year(kpr_DataZdarzenia)=1)

SELECT w.pojkw_IdPojazdu, e.pojke_Data, e.pojke_Jako FROM poj_KosztyEksploatacji AS e JOIN poj_KosztyEksploatacjiWpis AS w ON e.pojke_Id = w.pojkw_IdKosztyEksploatacji WHERE e.pojke_Data = 1 AND w.pojkw_IdPojazdu = 1

SELECT pojke_Data, pojke_Jako FROM poj_KosztyEksploatacji WHERE pojke_Data = 1

update poj_KosztyEksploatacji set pojke_Status=1 where pojke_Id=1

UPDATE poj_KosztyEksploatacji
SET pojke_Status=1
WHERE pojke_Status =	1 AND pojke_Id = 1

SELECT pojke_Status FROM poj_KosztyEksploatacji WHERE pojke_Id=1

SELECT x_Kolumna FROM x_Tabela WHERE x_Kolumna = 1 AND x_Kolumna = 1

SELECT YEAR(okr_dataOd) as rokPocz, YEAR(okr_dataDo) as rokKon, 1 as mcPocz, 12 as mcKon FROM pd_Okres WHERE pd_Okres.okr_Id = 1

SELECT YEAR(robr_dataOd) as rokPocz, YEAR(robr_dataDo) as rokKon, MONTH(robr_dataOd) as mcPocz, MONTH(robr_dataDo) as mcKon FROM pd_RokObrotowy WHERE pd_RokObrotowy.robr_Id = 1

SELECT ? = adr_Id FROM adr__Ewid WHERE adr_TypAdresu = 1 AND adr_IdObiektu = 1

SELECT SUM(CASE WHEN sto_TypOper=1 THEN -sto_Wartoscx ELSE sto_Wartoscx END)
 FROM st_Operacja
 WHERE (sto_TypOper=1 OR sto_TypOper=1) AND sto_Data<1 AND sto_IdSrodka = st_Id

SELECT adr_Nazwa, adr_Adres, adr_Kod, adr_Miejscowosc FROM adr__Ewid WHERE adr_TypAdresu=1

SELECT adr_Nazwa, adr_Adres, adr_Kod, adr_Miejscowosc FROM adr__Ewid  where adr_IdObiektu=1 AND adr_TypAdresu=1

SELECT ppr_Data,ppr_Cel,ppr_Trasa,ppr_Km,ppr_StanLicznika,ppr_Kierowca,ppr_Udostepnienie FROM poj_Eksploatacja WHERE ppr_Typ=1 AND ppr_IdPojazdu=1 AND ppr_Data BETWEEN 1 AND 1 = 1 ORDER BY ppr_Data,ppr_StanLicznika

SELECT * FROM poj_Pojazd WHERE poj_Id=1

SELECT DISTINCT ppr_Kierowca FROM poj_Eksploatacja WHERE ppr_Udostepnienie=1 AND LEN(ppr_Kierowca)>0 ORDER BY ppr_Kierowca

SELECT kh_StawkaVATWydatek, kh_MalyPojazd FROM kh__Kontrahent WHERE kh_Id = 1

select okr_id, okr_Nazwa from pd_Okres order by okr_DataOd

select robr_Id, robr_Symbol from pd_RokObrotowy order by robr_DataOd

SELECT * FROM tel__Ewid WHERE tel_IdAdresu=1 ORDER BY tel_Faks, tel_Podstawowy DESC

SELECT * FROM adr_Email WHERE am_IdAdres = 1 ORDER BY am_Podstawowy DESC

select flg_Numer, flg_Text, flg_Domyslna, flp_Nazwa from fl__Flagi left join fl_Grupy on flg_IdGrupy = flp_Id

select flg_Numer, flw_Komentarz from fl_Wartosc left join fl__Flagi on flg_Id = flw_IdFlagi where flg_Numer is not null and flw_IdGrupyFlag = 1 and flw_IdObiektu = 1

select * from pw_Pole where pwp_TypObiektu = 1

select sl_Nazwa from sl__Slownik where sl_Id = 1

select * from pw_Dane where pwd_TypObiektu = 1 and pwd_IdObiektu = 1

select rb.rb_Id, rb.rb_Numer, rb.rb_Bank, rb.rb_IdWaluty, rb.rb_Podstawowy, case when rb.rb_Podstawowy=1 then 0 else (select COUNT(*) from rb__RachBankowy as rb1 where rb1.rb_Numer=rb.rb_Numer and rb1.rb_TypObiektu=rb.rb_TypObiektu and rb1.rb_IdObiektu=rb.rb_IdObiektu and rb1.rb_Status='N' and ((rb.rb_Id<rb1.rb_Id) or ((rb1.rb_Podstawowy=1) and (rb1.rb_Status='N')))) end as powt from rb__RachBankowy as rb where rb.rb_TypObiektu=1 and rb.rb_IdObiektu=? and rb.rb_Status='N' order by rb.rb_Podstawowy DESC;

SELECT TOP 1 kh_Grafika AS Grafika FROM kh__Kontrahent WHERE kh_Id=?;

SELECT TOP 1 pk_Grafika AS Grafika FROM kh_Pracownik WHERE pk_Id=?;

SELECT	bib_Id AS Ident,
			bib_Nazwa AS Nazwa,
			bib_Opis AS Opis,
			bib_Typ AS Typ,
			kd_Nazwa AS Kategoria,
			DODALI.uz_Identyfikator AS Dodal,
			CONVERT(VARCHAR(19), bib_DataDodania, 126) AS DataDodania,
			ZMODYFIKOWALI.uz_Identyfikator AS Zmodyfikowal,
			CONVERT(VARCHAR(19), bib_DataModyfikacji, 126) AS DataModyfikacji,
			CASE WHEN bib_EPodpis = 1 AND bib_EPodpisPowiazany IS NOT NULL THEN CONVERT(VARCHAR(15), bib_EPodpisPowiazany) ELSE '' END AS ElementPodpisany,
			CONVERT(VARCHAR(1), bib_Zablokowany) AS Zablokowany
FROM		bib_Dokument
			LEFT JOIN sl_KategoriaDokumentu ON kd_Id = bib_IdKategorii
			LEFT JOIN pd_Uzytkownik ZMODYFIKOWALI ON ZMODYFIKOWALI.uz_Id = bib_Zmodyfikowal
			LEFT JOIN pd_Uzytkownik DODALI ON DODALI.uz_Id = bib_Dodal
WHERE		bib_TypObiektu = 1 AND bib_IdObiektu = 1 AND EXISTS(SELECT bip_Id FROM bib_ZawartoscPliku WHERE bip_IdDokumentu = bib_Id)
ORDER		BY bib_DataDodania

SELECT bic_Id AS Ident FROM sl_BibObiekt WHERE bic_ProgId LIKE 'x'

select top 1 bip_Zawartosc from bib_ZawartoscPliku where bip_IdDokumentu=?;

SELECT	trh_Transakcja AS IdObiektu, 			uz_Identyfikator AS SygnaturaOperatora, 			CONVERT(VARCHAR(19), trh_Data, 126) AS Data, 			trh_Opis AS Komentarz FROM		tr_Historia 			LEFT JOIN pd_Uzytkownik ON uz_Id = trh_Operator ORDER BY	trh_Transakcja, trh_Data

SELECT	zdh_IdZadania AS IdObiektu, 			uz_Identyfikator AS SygnaturaOperatora, 			CONVERT(VARCHAR(19), zdh_Data, 126) AS Data, 			zdh_Opis AS Komentarz FROM		zd_Historia 			LEFT JOIN pd_Uzytkownik ON uz_Id = zdh_Operator ORDER BY	zdh_IdZadania, zdh_Data

SELECT	DISTINCT tw_Id AS Ident,
			tw_Symbol AS Sygnatura
FROM		tw__Towar
WHERE		tw_Id IN (	SELECT op_IdWskazywanego FROM ob_Powiazane WHERE op_TypWskazywanego = 152
						UNION
						SELECT op_IdOb FROM ob_Powiazane WHERE op_TypOb = 152)

SELECT
dko_Id AS ID
,dko_Konto AS Konto
,ISNULL(dko_KwotaWnWaluta,0) AS KwotaWn
,dko_Waluta AS WalutaWn
,ISNULL(dko_KwotaWn,0) AS KwotaWnWWalucieSystemowej
,ISNULL(dko_KwotaMaWaluta,0) AS KwotaMa
,dko_Waluta AS WalutaMa
,ISNULL(dko_KwotaMa,0) AS KwotaMaWWalucieSystemowej
FROM dkr_Pozycja
WHERE dko_Status = 5
AND dko_IdRoku = 1

SELECT bor_Id
,bor_Dokument AS Dokument
,bor_Kwota AS Kwota
,bor_Kurs AS Kurs
,bor_LiczbaJednostek AS LiczbaJednostek
FROM dkr_BilansOtwarciaDostawy
WHERE bor_IdPozycji = 1
ORDER BY bor_LP

SELECT TOP 1
		es_SourceData AS SourceBin,
		CASE WHEN es_SourceData IS NULL AND es_Source IS NOT NULL AND es_Source NOT LIKE '' THEN es_Source ELSE ' ' END AS SourceTxt
FROM	em_Source
WHERE es_EmailId=?;

SELECT TOP 1	twp_NazwaCeny1, twp_NazwaCeny2, twp_NazwaCeny3, twp_NazwaCeny4, twp_NazwaCeny5, 				twp_NazwaCeny6, twp_NazwaCeny7, twp_NazwaCeny8, twp_NazwaCeny9, twp_NazwaCeny10 FROM tw_Parametr

select inst.*, adr.*, p.*, w.* , kh_Skype, kh_Symbol, us.sus_Kod from is__Instytucja as inst

SELECT fp_Id, fp_Nazwa, fp_Typ, fp_Termin, kh_Symbol, rb_Numer FROM sl_FormaPlatnosci LEFT JOIN kh__Kontrahent ON fp_CentId = kh_Id OR fp_InstKredytId = kh_Id LEFT JOIN rb__RachBankowy ON fp_RachBankId = rb_Id

select * from tw_Parametr;

select kh.*, CASE WHEN kh.kh_Symbol='********************' THEN 'KhntJednoraz_' + CAST(kh.kh_Id AS VARCHAR) ELSE kh.kh_Symbol END AS Symbol, odb.kh_Symbol as Odbiorca, 'Pers_'+convert(varchar(50), kh.kh_IdOpiekun) as Opiekun, 'PracKh_'+convert(varchar(50), kh.kh_IdOsobaDO) as PracZgodaPDO, rt_Nazwa, fp_Nazwa, grk_Nazwa, reg_Nazwa, bra_Nazwa, (select uz_Status from pd_Uzytkownik where uz_Id=kh.kh_IdOpiekun) as opiekunAktywny, lower(kh.kh_PrefKontakt) as PrefKontakt from kh__Kontrahent as kh left join kh__Kontrahent as odb on odb.kh_Id=kh.kh_IdOdbiorca left join sl_CrmRegion on kh.kh_IdRegion=reg_Id left join sl_CrmBranza on kh.kh_IdBranza=bra_Id left join sl_Rabat on kh.kh_IdRabat=rt_Id left join sl_FormaPlatnosci on kh.kh_IdFormaP=fp_id left join sl_GrupaKh on kh.kh_IdGrupa=grk_Id;

select * from adr__Ewid as adr left join sl_Panstwo as p on adr.adr_IdPanstwo = p.pa_Id left join sl_Wojewodztwo on adr.adr_IdWojewodztwo=woj_Id where adr_TypAdresu in (1,2,11) and adr_IdObiektu=1

select ckh_Nazwa from kh_CechaKh left join sl_CechaKh on ck_IdCecha=ckh_Id where ck_IdKhnt=?;

select * from kh_Pracownik left join kh__Kontrahent on kh_Id = pk_IdKh

select * from pd_Wspolnik left join sl_TypIdentyfikatora on pw_TypIdentyfikatora = tid_Kod

select * from pd_Uzytkownik where uz_Status=1;

select * from adr__Ewid as adr left join sl_Panstwo as p on adr.adr_IdPanstwo = p.pa_Id left join sl_Wojewodztwo on adr.adr_IdWojewodztwo=woj_Id where adr_TypAdresu in (12, 13, 14) and adr_IdObiektu=1

select * from adr__Ewid as adr left join sl_Panstwo as p on adr.adr_IdPanstwo = p.pa_Id left join sl_Wojewodztwo on adr.adr_IdWojewodztwo=woj_Id where adr_TypAdresu = 6 and adr_IdObiektu=1

select * from adr__Ewid as adr left join sl_Panstwo as p on adr.adr_IdPanstwo = p.pa_Id left join sl_Wojewodztwo on adr.adr_IdWojewodztwo=woj_Id where adr_TypAdresu = 15 and adr_IdObiektu=1

SELECT * FROM adr__Ewid AS adr LEFT JOIN sl_Panstwo AS p ON adr.adr_IdPanstwo=p.pa_Id LEFT JOIN sl_Wojewodztwo ON adr.adr_IdWojewodztwo=woj_Id LEFT JOIN sl_Gmina ON adr.adr_IdGminy=gm_Id WHERE adr_TypAdresu IN (3, 4, 9) AND adr_IdObiektu=1

select inst.*, adr.*, p.*, w.* , kh_Symbol from is__Instytucja as inst left join adr__Ewid as adr on adr.adr_IdObiektu=inst.is_Id left join sl_Panstwo as p on adr.adr_IdPanstwo=p.pa_Id left join sl_Wojewodztwo as w on adr.adr_IdWojewodztwo=w.woj_Id left join kh__Kontrahent as kh on kh_Symbol=is_Symbol where adr_TypAdresu = 5;

select top 1 par.*, wla.*, gr.grk_Nazwa, woj.woj_Nazwa, panstwo.pa_Nazwa, rabat.rt_Nazwa, fp.fp_Nazwa, reg_Nazwa, tw.twp_NazwaCeny1, tw.twp_NazwaCeny2, tw.twp_NazwaCeny3, tw.twp_NazwaCeny4, tw.twp_NazwaCeny5, tw.twp_NazwaCeny6, tw.twp_NazwaCeny7, tw.twp_NazwaCeny8, tw.twp_NazwaCeny9, tw.twp_NazwaCeny10, par.khp_SymbolAuto from kh_Parametr as par cross join kh_ParametrG as wla cross join tw_Parametr as tw left join sl_GrupaKh as gr on khp_Grupa=grk_Id left join sl_Panstwo as panstwo on pa_Id=khp_IdPanstwo left join sl_Wojewodztwo as woj on khp_IdWojewodztwo=woj_Id left join sl_CrmRegion on khp_IdRegion=reg_Id left join sl_Rabat as rabat on khp_IdRabat=rt_id left join sl_FormaPlatnosci as fp on khp_IdTermin=fp_Id;

select zd.*, zdo_Opis, 'Pers_'+convert(varchar(50), op.adr_IdObiektu) as Opiekun, kh.kh_Symbol, (select uz_Status from pd_Uzytkownik where uz_Id=op.adr_IdObiektu) as opiekunAktywny from zd__Zadanie as zd inner join zd_Uczestnik on zdk_IdZadania=zd_Id inner join zd_Opis on zdo_IdZadania=zd.zd_Id inner join adr__Ewid as kl on zdk_IdKlienta=adr_Id inner join adr__Ewid as op on zd_Personel=op.adr_Id inner join kh__Kontrahent as kh on kh.kh_Id=kl.adr_IdObiektu where zd_Rodzaj=4 and kl.adr_TypAdresu in (1,2,11) and op.adr_TypAdresu=15;

SELECT np_Typ, np_NrRoz AS Rozszerzenie, np_NrSymbolUzyt AS Uzytkownik, np_NrSymbolRej AS Symbol, np_NrMiesiac AS Miesiac, np_NrRok AS Rok, np_NrLuka AS Luki, np_NrRodzaj AS Rodzaj FROM nr_Parametr WHERE np_Typ = 1

SELECT ks_Symbol AS Symbol, YEAR(nzf_Data) AS Rok, MAX(nzf_Numer)+1 AS Numer FROM nz__Finanse INNER JOIN dks_Kasa ON ks_Id = nzf_IdKasy WHERE nzf_Typ = 17 GROUP BY ks_Symbol, YEAR(nzf_Data) ORDER BY ks_Symbol, YEAR(nzf_Data)

SELECT mag_Symbol AS Symbol, YEAR(dok_DataWyst) AS Rok, MAX(dok_Nr)+1 AS Numer FROM dok__Dokument INNER JOIN sl_Magazyn ON mag_Id = dok_MagId WHERE dok_Typ = 1 GROUP BY mag_Symbol, YEAR(dok_DataWyst) ORDER BY Symbol, YEAR(dok_DataWyst);

SELECT TOP 1 FormatyNumeru.IdFormatu AS IdFormatu FROM ( SELECT ks_RK_FormatNumeru AS IdFormatu FROM dks_Kasa WHERE ks_RK_FormatNumeru IS NOT NULL UNION SELECT fn_Id AS IdFormatu FROM sl_FormatNumeracji WHERE fn_TypNumeru = 6) AS FormatyNumeru

SELECT ln_Id AS IdLicznika, fne_Typ AS Typ, CASE fne_Typ  WHEN 4 THEN fne_Tekst WHEN 6 THEN fne_Separator END AS Stala, CASE fne_Typ  WHEN 2 THEN 'x' WHEN 3 THEN 'x' WHEN 9 THEN 'x' WHEN 10 THEN 'x' END AS AdresWObiekcie, CASE fne_Typ  WHEN 9 THEN 'KAS' WHEN 10 THEN 'UZ' END AS SymbolWFormacie, CASE fne_Typ  WHEN 2 THEN CASE fne_RokFmt WHEN 0 THEN '{0:yy}' WHEN 1 THEN '{0:yyyy}' ELSE '{0}' END WHEN 3 THEN  CASE fne_MiesiacFmt WHEN 0 THEN '{0:MM}' WHEN 1 THEN '{0:MM}' WHEN 2 THEN '{0:MMMM}' WHEN 3 THEN '{0:MMM}' ELSE '{0:MM}' END ELSE '{0}'  END AS CiagFormatujacy, CASE fne_Typ  WHEN 2 THEN CASE fne_RokFmt WHEN 0 THEN 'RR' WHEN 1 THEN 'ROK' ELSE 'ROK' END WHEN 3 THEN  CASE fne_MiesiacFmt WHEN 0 THEN 'MSC' WHEN 1 THEN 'MSC' WHEN 2 THEN 'MIESIAC' WHEN 3 THEN 'MIES' ELSE 'MSC' END ELSE ''  END AS RokMscSymbol, CASE fne_Typ WHEN 1 THEN CASE ln_Typ WHEN 0 THEN 1 ELSE 0 END END AS Roczny FROM sl_FormatNumeracjiElement LEFT JOIN sl_LicznikNumeracji ON fne_LicznikId = ln_Id WHERE fne_IdFormatu = 1 ORDER BY fne_Pozycja

SELECT lnr_Rok AS Rok,  CASE ln_Typ WHEN 0 THEN lnr_WartoscAktualna ELSE ln_WartoscAktualna END Numer FROM sl_LicznikNumeracji LEFT JOIN sl_LicznikNumeracjiRok ON lnr_IdLicznika = ln_Id WHERE ln_Id = 1 ORDER BY lnr_Rok

SELECT khp_DlugoscAuto AS Dlugosc, khp_KolejnyAuto AS Kolejny, khp_KolejnyWolny AS KolejnyWolny FROM kh_Parametr;

SELECT twp_DlugoscAuto AS Dlugosc, twp_Kolejny AS Kolejny, twp_KolejnyWolny AS KolejnyWolny FROM tw_Parametr;

SELECT TOP 1 sto_TypOper, sto_Data, sto_IdMPK, sto_Uzytkownik
 FROM st_Operacja
 WHERE sto_IdSrodka = 1 AND
       (( sto_TypOper=1 AND sto_Data <= 1) OR ( sto_TypOper=1 AND sto_Data<1))
 ORDER BY sto_Data DESC

SELECT TOP 1 sto_TypOper, sto_Data, sto_Metoda, 1 AS MetodaOpis, sto_MetodaBil, 1 AS MetodaOpisBil, sto_Stopa, sto_StopaBil, sto_WspolczynnikDegr, sto_WspolczynnikDegrBil
 FROM st_Operacja
 WHERE sto_IdSrodka = 1 AND
       (( sto_TypOper=1 AND sto_Data <= 1) OR ( sto_TypOper=1 AND sto_Data<1))
 ORDER BY sto_Data DESC

SELECT * FROM
(
SELECT 'Miesieczny' as Typ, CASE WHEN COUNT(MIES.sta_Licznik)=MIN(MIES.sta_Mianownik) THEN 1 ELSE 0 END AS aktywny
 FROM st_SrodekTrwalyPlanAM MIES
 WHERE MIES.sta_IdSrodka = 1 AND MIES.sta_Bilans=1 AND sta_Licznik=1
UNION (
 SELECT 'Kwartalny' as Typ, CASE WHEN COUNT(sta_Licznik)=4 AND SUM(sta_Licznik)=MIN(sta_Mianownik) THEN 1 ELSE 0 END AS aktywny
	  FROM st_SrodekTrwalyPlanAM  KWART
   WHERE sta_IdSrodka = 1 AND sta_Bilans=1 AND
         sta_Licznik=3 AND (sta_Miesiac=3 OR sta_Miesiac=6 OR sta_Miesiac=9 OR sta_Miesiac=12))
UNION (
 SELECT 'Roczny' as Typ, CASE WHEN COUNT(RO.sta_Licznik) = 1 THEN 1 ELSE 0 END AS aktywny
   FROM st_SrodekTrwalyPlanAM RO
   WHERE sta_IdSrodka = 1 AND sta_Bilans=1 AND sta_Licznik=12 AND sta_Miesiac=12)) AS MT
WHERE MT.aktywny = 1

SELECT * FROM st_SrodekTrwalyPlanAM
 WHERE sta_IdSrodka = 1 AND sta_Bilans=1
 ORDER BY sta_Miesiac

SELECT sto_Data,sto_Wartosc, sto_WartoscBil,
  CASE WHEN DATEPART(MONTH, sto_Data) < 12 THEN DATEPART(MONTH, sto_Data) ELSE 0 END  as nrMc
  FROM st_Operacja HA
  WHERE  sto_TypOper=1 AND sto_IdSrodka = 1
  ORDER BY sto_Data DESC

SELECT sto_Data,sto_Wartosc, sto_WartoscBil,
  CASE WHEN DATEPART(MONTH, sto_Data) < 12 THEN DATEPART(MONTH, sto_Data) ELSE 0 END  as nrMc
  FROM st_Operacja HA
  WHERE  ( sto_IdSrodka = 1 AND
          ( ((sto_TypOper=1 OR sto_TypOper=1) AND YEAR(sto_Data)=1 AND MONTH(sto_data)<1 ) OR
            (sto_TypOper=1 AND YEAR(sto_Data)=1 AND MONTH(sto_data)=12)
          )
         )
  ORDER BY sto_Data DESC

SELECT DISTINCT st_Id FROM st_SrodekTrwaly
  INNER JOIN st_SrodekTrwalyDane ON st_Id=std_IdSrodka
  INNER JOIN st_Operacja OT ON st_Id=OT.sto_IdSrodka AND
    OT.sto_TypOper=1 AND
     (( OT.sto_CzyAmortx=1 AND ((Year(OT.sto_Data)*12+MONTH(OT.sto_Data)+OT.sto_RozpoczecieAM)<= 1))
        OR (OT.sto_CzyAmortx=0 AND (Year(OT.sto_Data)*12+MONTH(OT.sto_Data)) <= 1) )
  LEFT JOIN st_Operacja LT ON st_Id=LT.sto_IdSrodka AND LT.sto_TypOper>=1 AND LT.sto_TypOper<=1
  LEFT JOIN st_Operacja AM ON st_Id=AM.sto_IdSrodka AND AM.sto_TypOper=1 AND (Year(AM.sto_Data)*12+MONTH(AM.sto_Data))>=1
  LEFT JOIN st_Operacja HA ON st_Id=HA.sto_IdSrodka AND HA.sto_TypOper=1 AND (Year(HA.sto_Data)*12+MONTH(HA.sto_Data)) > 1-1
  WHERE (LT.sto_Data is Null OR (Year(LT.sto_Data)*12+MONTH(LT.sto_Data))>=1) AND
        (AM.sto_Id Is Not Null OR std_WartoscNettox>0 OR (std_WartoscNettox=0 AND OT.sto_CzyAmortx=0) OR (std_WartoscNettox=0 AND LT.sto_Data is not null ) OR (std_WartoscNettox=0 AND OT.sto_CzyAmortx=1 AND OT.sto_Metoda<>2 ) ) AND
        (HA.sto_id Is Null)

SELECT st_Id, st_Nazwa, st_NrInw,
 (1) AS typST,  (1) AS WartoscModernizacji,
 (1) AS WartoscUmorzen,
 (1) AS RozpoczecieUmarzania,
 OT.*
 FROM st_SrodekTrwaly
 INNER JOIN st_Operacja OT ON st_Id = OT.sto_IdSrodka AND OT.sto_TypOper=1
 WHERE  st_Id IN (1)

SELECT SUM(sto_Wartoscx)
 FROM st_Operacja WHERE (sto_TypOper=1 OR sto_TypOper=1 ) AND sto_Data<1 AND sto_IdSrodka = st_Id

SELECT fin_TypDok AS TypDokumentu, CASE fin_Zaliczka  WHEN 0 THEN 'Inny' ELSE 'Spłata' END AS RodzajOperacji, (SELECT TOP 1 wbn_Nazwa FROM sl_WalutaBank WHERE wbn_Podstawowy = 1) + CASE fin_TypKursu WHEN 0 THEN ' - kursy zakupu' WHEN 1 THEN ' - kursy średnie' WHEN 2 THEN ' - kursy sprzedaży' END AS LiniaKursowWalut, fin_DrukujPoZapisie AS DrukujPoZapisie FROM dks_ParametrFinansowy WHERE fin_TypDok IN (17, 18)

SELECT fin_DrukujPoZapisie AS DrukujPoZapisie FROM dks_ParametrFinansowy WHERE fin_TypDok IN (20)

SELECT dkrp_AutoDodawanieRozr AS DodawanieRozrachunku FROM dkr_Parametr

SELECT MAX(Parametry.Blokada) AS Blokada FROM ( SELECT gp_BlokujOperBankoweWSelvanie+0 AS Blokada FROM plb_Parametr UNION ALL SELECT korvp_NiePokazujRozrWSel+0 AS Blokada FROM korv_Parametr) AS Parametry

SELECT stm_Id, (1) AS symbol,
 stm_Nazwa,
 1 as aktywne  FROM st_MPK

SELECT (1) as symbol, stm_Nazwa
 FROM st_MPK
 WHERE stm_Id = 1

select t.tw_id, t.tw_symbol, t.tw_nazwa, t.tw_JednMiary, t.tw_IdGrupa,  sum(A.mr_pozostalo) as ilosc,  W.mw_cena as cena,  sum(dbo.fnTavMul( A.mr_pozostalo, W.mw_cena, 2 )) as wartosc,  t.tw_IdVatSp, t.tw_Rodzaj, max(a.mr_id) mr_id, max(a.mr_data) mr_data  from dok_magruch A  inner join tw__towar T on A.mr_TowId = T.tw_Id   inner join vwDokMagWart W on A.mr_SeriaId = W.mw_SeriaId  where 	W.mw_pozid in (SELECT TOP 1 T.mw_pozid  FROM vwDokMagWart T  WHERE T.mw_SeriaId = W.mw_seriaid  ORDER BY mw_data DESC, mw_pozid DESC) and A.mr_pozostalo>0

SELECT cht_IdTowar FROM tw_CechaTw WHERE cht_IdCecha = 1

SELECT DISTINCT ptz_Nazwa FROM sl_CRMPodTypZadania WHERE ptz_Zadanie = 1 ORDER BY ptz_Nazwa

SELECT DISTINCT gwa_Nazwa AS Folder FROM sl_CrmGrupaWiadomosci ORDER BY gwa_Nazwa

SELECT wbn_Nazwa FROM sl_WalutaBank

SELECT DISTINCT st_Id FROM st_SrodekTrwaly
  INNER JOIN st_SrodekTrwalyDane ON st_Id=std_IdSrodka
  LEFT JOIN st_Operacja LT ON st_Id=LT.sto_IdSrodka AND LT.sto_TypOper>=1 AND LT.sto_TypOper<=1
  WHERE (LT.sto_Data is Null OR ((YEAR(LT.sto_Data)*12)+MONTH(LT.sto_Data))>=1)

SELECT vatp_KontrolaUniqNrDokumentu,vatp_EwidSpSortowanie,vatp_EwidZakSortowanie FROM vat_Parametr

select * from pd_ParametrHist where par_Nazwa='x'

SELECT ksp_RozrachOdbDet, ksp_RozrachDostDet FROM pk_Parametry WHERE ksp_IdRoku = 1

SELECT * FROM pk_Kartoteka WHERE kw_Id=1

SELECT mvu_Metoda,CAST(0 as bit) AS mvu_MetodaKasowa FROM vat_MetodaRozlUE  WHERE mvu_Rok<1 OR (mvu_Rok=1 AND mvu_Kwartal<=1) ORDER BY mvu_Rok DESC, mvu_Kwartal DESC

SELECT mv_Metoda, mv_MetodaKasowa FROM vat_MetodaRozl  WHERE mv_Rok<1 OR (mv_Rok=1 AND mv_Kwartal<=1) ORDER BY mv_Rok DESC, mv_Kwartal DESC

SELECT sop_Opis FROM sl_Opis

select pd__Podmiot.*, inst.is_Symbol, paramZus.gp_DzienPrzekazaniaSkladek from pd__Podmiot left join is__Instytucja as inst on pd_UrzSkarbowy=is_id ,plb_Parametr as paramZus ;

select * from adr__Ewid as adr left join sl_Panstwo as p on adr.adr_IdPanstwo = p.pa_Id left join sl_Wojewodztwo on adr.adr_IdWojewodztwo=woj_Id left join sl_Gmina on adr_IdGminy=gm_Id where adr_TypAdresu=8

select twp_NazwaCeny1 from tw_Parametr

select * from sl_Rabat;

select * from sl_Magazyn;

select se_Algorytm from se_Parametr;

select * from adr__Ewid as adr left join sl_Panstwo as p on adr.adr_IdPanstwo = p.pa_Id left join sl_Wojewodztwo on adr.adr_IdWojewodztwo=woj_Id where adr_TypAdresu=7 and adr_IdObiektu=1

select p.*, b.wbn_Nazwa from tw_Parametr as p, sl_WalutaBank as b where b.wbn_Podstawowy=1;

select * from pd_Uzytkownik where uz_Status=1

SELECT * FROM adr__Ewid as adr LEFT JOIN sl_Panstwo AS p ON adr.adr_IdPanstwo=p.pa_Id LEFT JOIN sl_Wojewodztwo ON adr.adr_IdWojewodztwo=woj_Id WHERE adr_TypAdresu IN (3, 4, 9, 10) AND adr_IdObiektu=1

select top 1 pzd_Zdjecie from pr_Zdjecie where pzd_PracownikId=? order by pzd_Glowne desc;

SELECT okr_dataOd AS OkresOd FROM pd_Okres WHERE okr_Id=1

SELECT robr_dataOd AS OkresOd FROM pd_RokObrotowy WHERE robr_Id=1

SELECT YEAR(pd_MiesiacPierwszejWyplaty) AS RokBO FROM pd__Podmiot

SELECT ?=CASE WHEN COL_LENGTH('pr_Pracownik', 'pr_DataUkonczeniaSzkoly') IS NULL THEN CAST(0 AS BIT) ELSE CAST(1 AS BIT) END

SELECT TOP 1 pzd_Zdjecie FROM pr_Zdjecie WHERE pzd_PracownikId=? ORDER BY pzd_Glowne DESC;

SELECT * FROM adr__Ewid LEFT JOIN sl_Panstwo ON adr_IdPanstwo=pa_Id LEFT JOIN sl_Wojewodztwo ON adr_IdWojewodztwo=woj_Id LEFT JOIN sl_Gmina ON adr_IdGminy=gm_Id WHERE adr_TypAdresu IN (3, 4, 9) AND adr_IdObiektu=1

SELECT cpr_Nazwa FROM pr_CechaPr LEFT JOIN sl_CechaPr ON cp_IdCecha=cpr_Id WHERE cp_IdPrac=1

SELECT nt_TrescRTF FROM not_Notatka WHERE nt_TypObiektu=2 AND nt_IdObiektu=1

SELECT object_id FROM sys.columns WHERE Name = N'x' AND Object_ID = Object_ID(N'x')

SELECT pje_Jezyk, pje_StZnajomosci FROM pr_Jezyki WHERE pje_IdPracownika=1

SELECT upr_Nazwa, pup_DataUzyskania, pup_DataWaznosci FROM pr_Uprawnienia LEFT JOIN sl_Uprawnienie ON pup_IdUprawnienia=upr_Id WHERE pup_IdPracownika=1

SELECT bo_Nazwa, pbo_DataWykonania, pbo_DataWaznosci FROM pr_BadaniaOkresowe LEFT JOIN sl_BadanieOkresowe ON pbo_IdBadania=bo_Id WHERE pbo_IdPracownika=1

SELECT kbhp_Nazwa, pbhp_DataOdbycia, pbhp_DataWaznosci FROM pr_KursyBHP LEFT JOIN sl_KursBHP ON pbhp_IdKursu=kbhp_Id WHERE pbhp_IdPracownika=1

SELECT pku_Nazwa, pku_DataOd, pku_DataDo FROM pr_Kursy WHERE pku_IdPracownika=1

SELECT pmo_Nazwa, pmo_DataOtrzymania FROM pr_Motywacja WHERE pmo_IdPracownika=1

SELECT pza_Miejsce, pza_Stanowisko, pza_DataOd, pza_DataDo, pza_WliczajDoStazu, pza_DniUrlopuWyp, pza_DniUrlopuWypNaZadanie, pza_DniChoroby, pza_DniOpiekiNadDzieckiem, 1 AS x_Kolumna,   gpru_Kod, gpru_Nazwa FROM pr_Zatrudnienie LEFT JOIN sl_BrevPrzyczynaRozwUmowy ON pza_IdPowoduRozwUmowy=gpru_Id WHERE pza_IdPracownika=1

SELECT adr_NazwaPelna FROM adr__Ewid WHERE adr_TypAdresu=8

SELECT pka_DataWpisu, pka_Rok, pka_Opis, pka_Kwota FROM pr_KosztyZPrawAutorskich WHERE pka_IdPracownika=1

SELECT pid_DataWpisu, pid_Rok, pid_Opis, pid_Typ, pid_Kwota FROM pr_InneDochody WHERE pid_IdPracownika=1

SELECT ekw_Data, ekw_Godziny FROM ecp_Ekwiwalent WHERE ekw_IdPrac=1

SELECT TOP 1 MONTH(lp_DataWyplaty) AS Data, MONTH(lp_Miesiac) AS Miesiac FROM plb_Wyplata LEFT JOIN plb_Umowa ON wyp_IdUmowy=up_Id LEFT JOIN plb_ListaPlac ON wyp_IdListyPlac=lp_Id WHERE up_IdPracownika=1 ORDER BY lp_Miesiac DESC

SELECT 1 FROM ecp__Zapis LEFT JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecp_IdPrac=1 AND ecp_Data<1 AND ecp_DataDo>=1 AND ecpa_KodPrzerwy IN ('313', '314')

SELECT up_Id, up_DataOd, CASE WHEN up_Rozwiazana=1 THEN up_DataRozwiazania ELSE up_DataDo END AS DataDo FROM plb_Umowa WHERE up_IdPracownika=1 AND up_DataOd<=1 ORDER BY up_DataOd DESC

SELECT uk_DataOd AS Od, uk_WymiarLicznik AS WL, uk_WymiarMianownik AS WM FROM plb_Umowa INNER JOIN plb_UmowaKalendarz ON up_Id=uk_IdUmowy WHERE up_Id IN (1) AND up_DataOd<=1 ORDER BY uk_DataOd DESC

SELECT ?=ISNULL(SUM(DATEDIFF(d, ecp_Data, CASE WHEN ecp_DataDo>1 THEN 1 ELSE ecp_DataDo END)+1),0) FROM ecp__Zapis LEFT JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecp_IdPrac=1 AND ecp_Data>=1 AND ecp_Data<=1 AND ecpa_KodPrzerwy='331'

DECLARE @IdPrac int DECLARE @Data datetime SET @IdPrac = 1 SET @Data = 1

SET @gNorma = @gDzienne + @gNocne

SET @gNorma = @gNorma * @WymiarMianownik / @WymiarLicznik

SELECT ?=@gNorma

SELECT MAX(lp_DataWyplaty) AS DataWyplaty, SUM(wyp_KwotaUrlopowegoZmienne) AS Kwota, SUM(CASE WHEN wyp_RozliczaECP=1 THEN wyp_LiczbaGodzinUrlopowego ELSE 0 END) AS Godziny FROM plb_Wyplata LEFT JOIN plb_Umowa ON wyp_IdUmowy=up_Id LEFT JOIN plb_ListaPlac ON wyp_IdListyPlac=lp_Id WHERE up_Id IN (1) AND lp_DataWyplaty<=1 AND lp_DataWyplaty>=1 GROUP BY YEAR(lp_DataWyplaty), MONTH(lp_DataWyplaty) ORDER BY DataWyplaty DESC

SELECT pur_ZaleglyUrlop FROM pr_Urlopy WHERE pur_IdPracownika=1 AND pur_Rok=1

SELECT CASE WHEN ecp_Data < 1 THEN 1 ELSE ecp_Data END AS Poczatek, CASE WHEN ecp_DataDo > 1 THEN 1 ELSE ecp_DataDo END AS Koniec, 1 FROM ecp__Zapis LEFT JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecp_IdPrac = 1 AND ecp_Data <= 1 AND ecp_DataDo >= 1 AND ecpa_Rodzaj = 7

SELECT ?=pbo_OkresyNieskladkowe FROM pr_BO WHERE pbo_IdPracownika=1

SELECT ecp_Data, CASE WHEN ecp_DataDo>1 THEN 1 ELSE ecp_DataDo END AS DataDo FROM ecp__Zapis LEFT JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE (ecpa_Rodzaj=4) AND (ecp_IdPrac=1) AND (ecp_Data<=1)

select   (1) AS typST,   CASE st_typWNiP       WHEN 0 THEN 'KosztZakonczonychPrac'       WHEN 1 THEN 'WartoscFirmy'       WHEN 2 THEN 'InneWartosciNiematerialne'       WHEN 3 THEN 'Zaliczki'   END AS typWNiP,   CASE st_SposobNabycia       WHEN 0 THEN 'Zakup'       WHEN 1 THEN 'Wytworzenie'      WHEN 2 THEN 'Dzierzawa'       WHEN 3 THEN 'NieodplatnePrzyjecie'      WHEN 4 THEN 'Aport'       WHEN 5 THEN 'UjawnienieNadwyzki'   END AS sposobNabycia, 	* FROM st_SrodekTrwaly as st	 left join  st_KST as kst ON st.st_IdKST = kst.stk_Id
 WHERE st.st_Id IN (1)
 ORDER BY st_Typ

SELECT ks_Id, ks_Symbol, ks_Nazwa, ks_Opis, CASE ks_Wielowalutowa WHEN 0 THEN wl_Id END AS Waluta FROM dks_Kasa LEFT JOIN sl_Waluta ON wl_Symbol = ks_Waluta

SELECT wl_Id AS Waluta, SUM( CASE  WHEN nzf_Typ=37 THEN nzf_WartoscWaluta WHEN nzf_Typ=17 THEN nzf_WartoscWaluta WHEN nzf_Typ=18 THEN -nzf_WartoscWaluta END) AS Saldo FROM nz__Finanse INNER JOIN sl_Waluta ON wl_Symbol = nzf_IdWaluty WHERE nzf_IdKasy = 1 AND nzf_Typ in (37,17,18) AND nzf_Status = 1 GROUP BY wl_Id

SELECT wl_Id AS Waluta, kso_Kwota AS Saldo FROM dks_KasaBO INNER JOIN sl_Waluta ON wl_Symbol = kso_Waluta WHERE kso_IdKasy = 1

SELECT fp_Id FROM sl_FormaPlatnosci WHERE fp_Typ = 1

SELECT * FROM plb_SkladnikAbsencja WHERE spa_TypAbsencji=0

SELECT DISTINCT ups_IdSkladnika as idSkladnika, 1 as uzywany FROM plb_UmowaZestawSkladnik as uzs LEFT JOIN plb_UmowaSkladnik as us ON us.ups_Id = uzs.upzs_IdSkladnika

SELECT kp_IdSkladnika as idSkladnika, 1 as uzywany FROM kp_KomornikPozyczkaDefinicja

SELECT szsk_IdSkladnika, 1 as uzywany FROM plb_SzablonZPSkladnik

SELECT szsk_IdSkladnika as idSkladnika

SELECT ups_IdSkladnika as idSkladnika

SELECT TOP 1 CASE WHEN spd_Typ=0 THEN spd_Wartosc ELSE 0 END as wartosc FROM plb_SkladnikDefinicja WHERE spd_IdSkladnika = sp_Id AND spd_TypObiektu=0 ORDER BY spd_DataOd DESC

select mag_Symbol from sl_Magazyn;

select tc_CenaNetto0 from tw_Cena where tc_IdTowar=?

select sl_CechaTw.ctw_Nazwa from tw_CechaTw inner join sl_CechaTw on tw_CechaTw.cht_IdCecha=sl_CechaTw.ctw_Id  where tw_CechaTw.cht_IdTowar=?

select * from tw_JednMiary where jm_IdTowar=?

SELECT * FROM tw_ZdjecieTw WHERE zd_IdTowar=?

select tw_Symbol, kpl_Liczba, tw_JednMiary from tw_Komplet inner join tw__Towar on kpl_IdSkladnik=tw_Id where kpl_IdKomplet=?

SELECT DISTINCT upl_KodPlu as kod FROM uf_Plu INNER JOIN uf_Konfiguracja on upl_IdKonfiguracja=uko_Id WHERE uko_Usunieta=0 AND upl_IdTowar=?;

select mag_Id, mag_Symbol from sl_Magazyn;

select tw_Symbol, tw_JednMiary, tw_Cena.*, rt_Procent as rabat from tw__Towar inner join tw_Cena on tw_Id=tc_IdTowar left join sl_Rabat on tw_IdRabat=rt_Id;

SELECT wsp_Nazwa, wsp_Naliczany, wsp_PlatnyPracodawca, wsp_PodstOpodatkowania, wsp_PodstSklUbEmerRent, wsp_PodstSklUbChorWyp, wsp_PodstSklUbZdr FROM sl_WzorzecSkladnikaPlacowego

SELECT sup_Id, sup_Nazwa, sup_Tekst FROM sl_SzablonUmowyOPrace

SELECT sucp_Id, sucp_Nazwa, sucp_Tekst FROM sl_SzablonUmowyCP

SELECT vpb_Id, vpb_Rok, vpb_OPN, vpb_OZ, vpb_SD, vpb_Wartosc, vpb_WartoscDoDeklaracji FROM vat_ProporcjaBazowa
JOIN pd_Okres ON  vpb_Rok = YEAR(okr_DataOd) OR vpb_Rok = YEAR(okr_DataDo)
WHERE okr_Id = 1 ORDER BY vpb_Rok

SELECT vpb_Id, vpb_Rok, vpb_OPN, vpb_OZ, vpb_SD, vpb_Wartosc, vpb_WartoscDoDeklaracji FROM vat_ProporcjaBazowa
JOIN pd_RokObrotowy ON vpb_Rok = YEAR(robr_DataOd) OR vpb_Rok = YEAR(robr_DataDo)
WHERE robr_Id = 1 ORDER BY vpb_Rok

SELECT 	kpp_Opis + ' (Qx)' as opis, 	kpp_DokumentRozliczajacy as dokumentRozliczajacy, 	kpp_Data as data, 	kpp_KwotaPotracona as kwota, 	'Reczne' as sposobRozliczenia FROM kp_PozycjaDefinicji WHERE kpp_IdDefinicji = 1 ORDER BY kpp_Data

select par_WartoscCy, par_WazneOd from pd_ParametrHist where par_Nazwa='Podstawa wymiaru składek ZUS' ORDER BY par_WazneOd;

select par_WartoscCy, par_WazneOd from pd_ParametrHist where par_Nazwa='Podstawa wymiaru składek ZUS na ubezpieczenie zdr' ORDER BY par_WazneOd;

select par_WartoscCy, par_WazneOd from pd_ParametrHist where par_Nazwa='Składka na ubezpieczenie wypadkowe' ORDER BY par_WazneOd;

SELECT udz_DataOd AS DataOd,  SlDzial.dzi_Nazwa AS Dzial,  SlStan.stn_Nazwa AS Stanowisko FROM plb_UmowaDzialStanowisko   LEFT JOIN sl_Dzial AS SlDzial ON udz_IdDzialu = dzi_Id   LEFT JOIN sl_Stanowisko AS SlStan ON udz_IdStanowiska = stn_Id WHERE udz_IdUmowy = 1

SELECT uppp_MetodaPrzelewu,  uppp_Kwota,  uppp_Procent*0.01 as procent,  uppp_Priorytet,  rachBan.rb_Numer AS rachunek FROM plb_UmowaPrzelewy   LEFT JOIN rb__RachBankowy AS rachBan ON rachBan.rb_Id = uppp_IdRachunku WHERE uppp_IdUmowy = 1 ORDER BY uppp_Priorytet

SELECT ucpp_MetodaPrzelewu,     ucpp_Kwota,     ucpp_Procent * 0.01 as procent,     ucpp_Priorytet,     rachBan.rb_Numer AS rachunek FROM plb_UmowaCPPrzelewy      LEFT JOIN rb__RachBankowy AS rachBan ON rachBan.rb_Id = ucpp_IdRachunku    WHERE ucpp_IdUmowy = 1    ORDER BY ucpp_Priorytet

SELECT wl_Symbol, wl_Nazwa, wl_LiczbaJednostek FROM sl_Waluta WHERE wl_Aktywna = 1

SELECT DISTINCT ear_UIDL, ea_AccountName FROM em_Archive INNER JOIN em_Account ON ea_Id = ear_AccountId

select *, (select adr_NazwaPelna from is__Instytucja inner join adr__Ewid on adr_IdObiektu=is_Id where is_Id=pw_IdUS and adr_IdObiektu=is_Id and adr_TypAdresu=5) as nazwaUS from pd_Wspolnik left join sl_TypIdentyfikatora on pw_TypIdentyfikatora = tid_Kod left join sl_UrzadSkarbowy on pw_IdUS=sus_Id;

SELECT * FROM plb_Parametr;

select * from pd_WspolnikPodstawa where pwp_IdWspolnika=1 order by pwp_DataOd;

SELECT pwr_RokOd, pwr_Wartosc, pwr_Platnosc, pw_OdliczajUlgePodatkowa FROM pd_WspolnikPodatek JOIN pd_Wspolnik on pwr_IdWspolnika = pw_Id WHERE pw_Id = 1

SELECT wps_Nazwa, wps_DataNabycia, wps_Wartosc, wps_DokNabycia, wps_NrInw, wps_NrPozycji, wps_CzyZlikwidowany, wps_DataLikwidacji, wps_Przyczyna FROM st_Wyposazenie

SELECT CASE np_NrSymbolRej WHEN 1 THEN ks_Symbol ELSE NULL END AS Symbol, YEAR(nzf_Data) AS Rok, MAX(nzf_Numer)+1 AS Numer FROM nz__Finanse INNER JOIN dks_Kasa ON ks_Id = nzf_IdKasy INNER JOIN nr_Parametr ON np_Typ=nzf_Typ WHERE nzf_Typ=1 GROUP BY CASE np_NrSymbolRej WHEN 1 THEN ks_Symbol ELSE NULL END, YEAR(nzf_Data) ORDER BY Symbol, YEAR(nzf_Data);

SELECT DISTINCT st_Id FROM st_SrodekTrwaly

SELECT vpb_Id, vpb_Rok, vpb_OPN, vpb_OZ, vpb_SD, vpb_Wartosc, vpb_WartoscDoDeklaracji, vpb_WartoscPreproporcja FROM vat_ProporcjaBazowa
JOIN pd_Okres ON  vpb_Rok = YEAR(okr_DataOd) OR vpb_Rok = YEAR(okr_DataDo)
WHERE okr_Id = 1 ORDER BY vpb_Rok

SELECT vpb_Id, vpb_Rok, vpb_OPN, vpb_OZ, vpb_SD, vpb_Wartosc, vpb_WartoscDoDeklaracji, vpb_WartoscPreproporcja FROM vat_ProporcjaBazowa
JOIN pd_RokObrotowy ON vpb_Rok = YEAR(robr_DataOd) OR vpb_Rok = YEAR(robr_DataDo)
WHERE robr_Id = 1 ORDER BY vpb_Rok

SELECT 	kpp_Opis + ' (Qx)' as opis, 	kpp_DokumentRozliczajacy as dokumentRozliczajacy, 	kpp_Data as data, 	kpp_KwotaPotracona as kwota, 	'Reczne' as sposobRozliczenia FROM kp_PozycjaDefinicji   LEFT JOIN plb_Wyplata as wypl ON wypl.wyp_Id = kpp_IdDokumentRozliczajacy   LEFT JOIN plb_ListaPlac as lp ON lp_Id = wypl.wyp_IdListyPlac WHERE kpp_IdDefinicji = 1 AND (kpp_IdDokumentRozliczajacy is null OR lp.lp_Miesiac < 1) ORDER BY kpp_Data

SELECT TOP 1 MONTH(lp_DataWyplaty) AS Data, MONTH(lp_Miesiac) AS Miesiac FROM plb_Wyplata LEFT JOIN plb_Umowa ON wyp_IdUmowy=up_Id LEFT JOIN plb_ListaPlac ON wyp_IdListyPlac=lp_Id WHERE up_IdPracownika=1 AND (YEAR(lp_Miesiac) < 1 OR YEAR(lp_Miesiac) = 1 AND MONTH(lp_Miesiac) < 1 ) ORDER BY lp_Miesiac DESC

SELECT MIN(sp_Nazwa) as nazwaSkl, (SELECT TOP 1 CASE WHEN spd_Typ=0 THEN spd_Wartosc ELSE 0 END FROM plb_SkladnikDefinicja   WHERE  spd_Typ != 10 AND spd_TypObiektu = 1 AND spd_IdSkladnikaNaUmowie=ups_Id   ORDER BY spd_DataOd DESC) as wartosc FROM plb_UmowaZestawSkladnik LEFT JOIN plb_UmowaZestaw AS umZest ON upzs_IdZestawu = umZest.upz_Id LEFT JOIN plb_UmowaSkladnik AS umSkl ON upzs_IdSkladnika = umSkl.ups_Id LEFT JOIN plb_Skladnik AS skl ON umSkl.ups_IdSkladnika = skl.sp_Id LEFT JOIN plb_SkladnikDefinicja AS sklDef ON sklDef.spd_IdSkladnikaNaUmowie = umSkl.ups_Id WHERE upz_IdUmowy = 1 AND sklDef.spd_Typ != 10 Group By umSkl.ups_Id

SELECT udz_DataOd AS DataOd,  SlDzial.dzi_Nazwa AS Dzial,  SlStan.stn_Nazwa AS Stanowisko FROM plb_UmowaDzialStanowisko   LEFT JOIN sl_Dzial AS SlDzial ON udz_IdDzialu = dzi_Id   LEFT JOIN sl_Stanowisko AS SlStan ON udz_IdStanowiska = stn_Id WHERE  udz_IdUmowy = 1 AND (udz_IdDzialu is not null OR udz_IdStanowiska is not null)ORDER BY DataOd

SELECT udz_DataOd AS DataOd,        udz_DataDo AS DataDo,        SlSzChar.pch_Kod AS kodSzczChar FROM plb_UmowaDzialStanowisko   LEFT JOIN sl_PracaSzczegolnyCharakter as SlSzChar On udz_IdKoduPracyWSzczChar = SlSzChar.pch_Id   WHERE udz_IdKoduPracyWSzczChar is not null         AND udz_IdUmowy = 1   ORDER BY DataOd

SELECT  	MIN(sp_Nazwa) as nazwaSkl, 	(SELECT spd_Wartosc FROM 		( SELECT TOP 1 * FROM  			(SELECT spd_DataOd, CASE WHEN spd_DataDo is null then '9999-01-01' else spd_DataDo end as spd_DataDo, spd_Typ, spd_Wartosc 				FROM plb_SkladnikDefinicja 				WHERE spd_TypObiektu = 1 AND spd_IdSkladnikaNaUmowie = ups_Id  				UNION ALL (SELECT '1900-01-01' as spd_DataOd, '9999-01-01' as spd_DataDo, 0 as spd_Typ, 0.00 as spd_wartosc) 				UNION ALL (SELECT (SELECT DATEADD(DAY,1,MAX(CASE WHEN spd_DataDo is null then '9999-01-01' else spd_DataDo end))  									FROM plb_SkladnikDefinicja	 									WHERE spd_TypObiektu = 1 AND spd_IdSkladnikaNaUmowie = ups_Id 								  ) as spd_DataOd,  								  '9999-01-02' as spd_DataDo,  								  0 as spd_Typ,  								  0.00 as spd_Wartosc) 			) as il 			WHERE spd_DataOd <= 1 AND x_Kolumna <= il.spd_DataDo 			ORDER BY spd_DataOd DESC 		) as ol 		WHERE ol.spd_Typ != 10 	) as wartosc  FROM plb_UmowaZestawSkladnik  LEFT JOIN plb_UmowaZestaw AS umZest ON upzs_IdZestawu = umZest.upz_Id  LEFT JOIN plb_UmowaSkladnik AS umSkl ON upzs_IdSkladnika = umSkl.ups_Id  LEFT JOIN plb_Skladnik AS skl ON umSkl.ups_IdSkladnika = skl.sp_Id  LEFT JOIN plb_SkladnikDefinicja AS sklDef ON sklDef.spd_IdSkladnikaNaUmowie = umSkl.ups_Id  WHERE upz_IdUmowy = 1 Group By umSkl.ups_Id

SELECT		trg_Nazwa AS Nazwa
FROM			sl_CrmGrupaTransakcji
WHERE			trg_Id IN (SELECT DISTINCT tr_Grupa FROM tr__Transakcja)
ORDER BY		trg_Nazwa

select *, inst.is_Symbol from pd__Podmiot left join is__Instytucja as inst on pd_UrzSkarbowy=is_id;

SELECT ln_Id AS IdLicznika, fne_Typ AS Typ

SELECT par_WazneOd AS DataOd, par_WartoscCy / 100 AS Wartosc FROM pd_ParametrHist WHERE par_Nazwa LIKE 'Składka na ubezpieczenie wypadkowe'  AND (par_WazneDo IS NULL OR par_WazneDo >= 1)

SELECT SUM(CASE WHEN sto_TypOper=1 THEN -sto_Wartoscx ELSE sto_Wartoscx END)

SELECT par_WazneOd AS DataOd, par_WartoscCy / 100 AS Wartosc FROM pd_ParametrHist WHERE par_Nazwa LIKE 'Składka na ubezpieczenie wypadkowe' AND par_WazneDo IS NULL

SELECT pro_Imie, pro_Imie2, pro_Nazwisko, pro_DataUrodzenia, pro_Pokrewienstwo, pro_PESEL, pro_NIP, CASE WHEN pro_TypIdentyfikatora='0' THEN 0 WHEN pro_TypIdentyfikatora='1' THEN 1 WHEN pro_TypIdentyfikatora='2' THEN 2 ELSE 3 END AS TypDT, pro_DTNr, pro_StopienNiepelnosprawnosci, pro_UlgaNaWychowywanieDzieci, adr_TypAdresu, pa_Nazwa, adr_Nazwa, woj_Nazwa, adr_Miejscowosc, adr_Ulica, adr_NrDomu, adr_NrLokalu, adr_Kod, adr_Poczta, adr_Gmina, adr_Powiat, adr_Telefon, gm_Nazwa, gm_Powiat FROM pr_Rodzina LEFT JOIN adr__Ewid ON pro_Id=adr_IdObiektu AND adr_TypAdresu=10 LEFT JOIN sl_Panstwo ON adr_IdPanstwo=pa_Id LEFT JOIN sl_Wojewodztwo ON adr_IdWojewodztwo=woj_Id LEFT JOIN sl_Gmina ON adr_IdGminy=gm_Id WHERE pro_IdPracownika=1

SELECT pza_Miejsce, pza_Stanowisko, pza_DataOd, pza_DataDo, pza_WliczajDoStazu, pza_DniUrlopuWyp, pza_DniUrlopuWypNaZadanie, pza_DniChoroby, pza_DniOpiekiNadDzieckiem, gpru_Kod, gpru_Nazwa FROM pr_Zatrudnienie LEFT JOIN sl_BrevPrzyczynaRozwUmowy ON pza_IdPowoduRozwUmowy=gpru_Id WHERE pza_IdPracownika=1

SELECT ?=ISNULL( SUM( DATEDIFF(d,  CASE WHEN ecp_Data < 1 THEN 1 ELSE ecp_Data END, CASE WHEN ecp_DataDo > 1 THEN 1 ELSE ecp_DataDo END )+1) ,0) FROM ecp__Zapis LEFT JOIN ecp_Absencja ON ecp_Id=ecpa_IdZapis WHERE ecp_IdPrac = 1 AND ecp_Data <= 1 AND ecp_DataDo >= 1 AND ecpa_Rodzaj = 7

SELECT YEAR(robr_dataOd) as rok FROM pd_RokObrotowy WHERE pd_RokObrotowy.robr_Id = 1

SELECT YEAR(okr_dataOd) as rok FROM pd_Okres WHERE pd_Okres.okr_Id = 1

