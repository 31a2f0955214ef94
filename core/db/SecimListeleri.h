#pragma once
// The rows of the built-in pick lists of code editors (groups, accounts, banks, stock cards …):
// the code first, then the name and the columns shown beside it.
#include <QList>
#include <QString>
#include <QStringList>

namespace SecimListeleri {

// The lists in the order of the code editors' pick list kinds.
enum TListe {
    lGrup,
    lCari,
    lUyeFaaliyet,
    lHesapPlani,
    lUyeHesapPlani,
    lBanka,
    lKasa,
    lSablon,
    lYazarKasa,
    lDepo,
    lStok,
    lServisUrun,
    lGelir,
    lGider,
    lIthalatIhracat,
    lPlasiyer,
    lBankaAdi, // the bank names' register: short name, title
    ListeSayisi,
};

struct TListeVerisi {
    QStringList AlanAdlari;      // the columns' names as the database gives them
    QList<QStringList> Satirlar; // each value as text, trimmed
};

// The list's rows from the main database, in code order. AltTur narrows the lists that have a
// kind of their own (the group kind, the bank account kind with 7 for all, the template's
// operation, import 0 or export 1 files) and is not used by the others.
TListeVerisi Oku(TListe Liste, int AltTur);

// The group's name for its kind and code; empty when there is none (or the code is blank).
QString GrupAdi(int GrupTuru, const QString& GrupKodu);

} // namespace SecimListeleri
