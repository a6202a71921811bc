#include "controls/fillers/FillerTexts.h"

const char* const g_szBrak = "(brak)";
const char* const g_szDowolny = "(dowolny)";
const char* const g_szDowolna = "(dowolna)";
const char* const g_szDowolne = "(dowolne)";
const char* const g_szWszystkie = "(wszystkie)";
const char* const g_szWszyscy = "(wszyscy)";
const char* const g_szNieokreslony = "(nieokreślony)";
const char* const g_szKredytKupiecki = "Kredyt kupiecki";
const char* const g_szZaplaconoPrzelewem = "Zapłacono przelewem";

const CSet<LONG> g_cdrWalutoweSet({-17, -18, -19, -20, -21, -22, 0});
const CSet<LONG> g_cdrKhWalutoweSet({-11, -13, -15, -16, -17, -18, -19, -20, -21, -22, 0});
const CSet<LONG> g_cdrEmptySet({0});
