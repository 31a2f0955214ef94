#pragma once
// The one shared data module of the running program: working data sets that the common routines
// point at SQL of their own, the look-up lists every screen binds to (its look-up part, Lookuplar),
// the report object with the named data sets the printed documents read (its report part,
// Raporlar), and the self-filling memory tables of the editors (its editors' part, Secimler).
// The main window makes it once the firm-year database is open (the session's, OrtakIslemler::Ortak)
// and frees it last.
// Every data set reads the firm-year database through taOrtak; the user list reads the
// management database through taYonetim.
#include "modules/common/OrtakLookuplar.h"
#include "modules/common/OrtakRaporlar.h"
#include "modules/common/OrtakSecimTablolari.h"
#include "platform/data/DataSet.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Currency.h"

#include <QObject>
#include <QString>

namespace VeriTasarimi {
class TVeriTAsarimi;
}
namespace fb {
class Database;
}

namespace OrtakIslemler {

// Working data sets and their designed select (the routines replace it as they need).
// clang-format off
#define KV_ORTAK_CALISMA(X)                                                                                  \
    X(dsIslem, "SELECT * FROM ISLEMLER")                                                                     \
    X(DataSet, "SELECT * FROM ISLEMLER")                                                                     \
    X(DataSetOrtak, "SELECT * FROM ISLEMLER")                                                                \
    X(dsIslemler, "SELECT * FROM ISLEMLER")                                                                  \
    X(dsMaliyet, "SELECT * FROM ISLEMLER")                                                                   \
    X(dsAcilisDegeriBul, "SELECT * FROM ISLEMLER")                                                           \
    X(dsGuncelleIslem, "SELECT * FROM ISLEMLER")                                                             \
    X(dsGenelSorgu, "SELECT * FROM ISLEMLER")                                                                \
    X(dsIslemListesi, "SELECT * FROM ISLEMLISTE")                                                            \
    X(dsSorgu, "SELECT * FROM ISLEMLISTE")                                                                   \
    X(dsGuncelleIslemListe, "SELECT * FROM ISLEMLISTE")                                                      \
    X(dsYevmiyeKontrol, "SELECT * FROM ISLEMLISTE")                                                          \
    X(dsKambiyo, "SELECT * FROM KAMBIYO ORDER BY VADESI")                                                    \
    X(dsAyarlar, "SELECT * FROM AYARLAR")                                                                    \
    X(dsTabloTasarimi, "SELECT * FROM TABLOTASARIM")                                                         \
    X(dsMuhFisListesi, "SELECT * FROM MUHFISLISTE")                                                          \
    X(dsMuhFisi, "SELECT * FROM MUHFISI")                                                                    \
    X(dsYevmiyeYazdir, "SELECT * FROM MUHFISI")                                                              \
    X(dsAjanda, "SELECT ID, PARENTID1, TYPE1, START1, FINISH, OPTIONS, CAPTION, RECURRENCEINDEX, "           \
                "RECURRENCEINFO, RESOURCEID, LOCALTION, MESSAGE1, REMINDERDATA, REMINDERMINUTES, STATE, "    \
                "LABELCOLOR, ACTUALSTART, ACTUALFINISH, ISLEM_ID, ISLEM_KODU, KULLANICI_NO, GIZLI "          \
                "FROM AJANDA")                                                                               \
    X(dsKarZararHesapla, "")

// clang-format on

class TOrtak : public QObject {
public:
    // FirmaYili: the main window's design of the firm-year database (its default database is
    // read); Yonetim: the management database of the user list (none: the list stays closed).
    TOrtak(VeriTasarimi::TVeriTAsarimi* FirmaYili, fb::Database* Yonetim, QObject* Owner = nullptr);
    ~TOrtak() override;
    TOrtak(const TOrtak&) = delete;
    TOrtak& operator=(const TOrtak&) = delete;

    fb::Transaction taOrtak;
    fb::Transaction taYonetim;

#define KV_X(ad, ...) fb::FbDataSet ad;
    KV_ORTAK_CALISMA(KV_X)
#undef KV_X

    // Aggregates with parameters (fixed text).
    fb::FbDataSet dsCariBakiyeBul, dsUyeBakiyeBul, dsRiskDurumu, dsToplamlar, dsHesapKodu;

    // The look-up lists and their refresh.
    TOrtakLookuplar Lookuplar;

    // The report object, its data sets and memory tables, the report functions.
    TOrtakRaporlar Raporlar;
    // The editors' memory tables and their fillers.
    TOrtakSecimTablolari Secimler;

    // The open account, the cheques and notes in hand, at the bank and given, and the dispatch
    // notes not yet invoiced; 0 for an unknown account.
    Currency CariRiskToplami(const QString& CariKodu);
};

// The module of the running program, the session's (Kitaplik::Oturum().OrtakVeriModulu); nullptr
// until the main window makes it. Read and set as a pointer.
class TOrtakErisimi {
public:
    operator TOrtak*() const;
    TOrtak* operator->() const { return *this; }
    TOrtak& operator*() const { return *static_cast<TOrtak*>(*this); }
    TOrtakErisimi& operator=(TOrtak* Modul);
};
extern TOrtakErisimi Ortak;

} // namespace OrtakIslemler
