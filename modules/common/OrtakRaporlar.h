#pragma once
// The shared data module's report part: the report object with the named data sets and memory
// tables the printed documents read, the program's report functions and the amounts in words.
// The module holds it (TOrtak::Raporlar); its data sets read the firm-year database through the
// module's transaction.
#include "platform/data/MemData.h"
#include "platform/firebird/FbDataSet.h"
#include "platform/firebird/Transaction.h"
#include "platform/report/DataSetAdapter.h"
#include "platform/report/Report.h"
#include "platform/types/Currency.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace fb {
class Database;
}

namespace OrtakIslemler {

// clang-format off
// Report data sets over tables and views, with the names designs use.
#define KV_ORTAK_RAPOR(X)                                                                                    \
    X(RaporIslem, "İşlemler Tablosu", "SELECT * FROM V_ISLEMLER")                                            \
    X(RaporCari, "Cari Hesap", "SELECT * FROM CARI")                                                         \
    X(RaporCari2, "Cari Hesap 2", "SELECT * FROM CARI")                                                      \
    X(RaporBanka, "Banka Hesabı", "SELECT * FROM BANKALAR")                                                  \
    X(RaporBanka2, "Banka Hesabı 2", "SELECT * FROM BANKALAR")                                               \
    X(RaporKasa, "Kasa Hesabı", "SELECT * FROM KASA")                                                        \
    X(RaporKasa2, "Kasa Hesabı 2", "SELECT * FROM KASA")                                                     \
    X(RaporGrup, "Grup Hesapları", "SELECT * FROM GRUPLAR")                                                  \
    X(RaporGider, "Gider Hesapları", "SELECT * FROM GIDER")                                                  \
    X(RaporGelir, "Gelir Hesapları", "SELECT * FROM GELIR")                                                  \
    X(RaporFirma, "Firma Bilgileri", "SELECT * FROM FIRMA")                                                  \
    X(RaporUyeBilgileri, "Üye Bilgileri", "SELECT * FROM UYE")                                               \
    X(RaporUyeHareketleri, "Üye Hareketleri", "SELECT * FROM ISLEMLER")                                      \
    X(RaporKambiyo, "Kambiyo", "SELECT K.*, (SELECT FIRST 1 C.UNVANI FROM CARI C WHERE C.KODU = K.CARI_KOD) " \
                               "AS CARI_UNVANI FROM KAMBIYO K")                                              \
    X(dsServis, "Servis Formu", "SELECT * FROM TS_SERVIS")                                                   \
    X(dsUrunDetaylari, "Ürün Detayları", "SELECT * FROM TS_URUN")
// clang-format on

class TOrtakRaporlar {
public:
    // Registers the report functions, binds the data sets to Db through Ta and publishes them and
    // the memory tables under their names, in the order designs list them.
    TOrtakRaporlar(fb::Database* Db, fb::Transaction& Ta);

    // The report object and its data sets.
    report::Report Rapor;
#define KV_X(ad, ...) fb::FbDataSet ad;
    KV_ORTAK_RAPOR(KV_X)
#undef KV_X
    fb::FbDataSet RaporIslemListe;      // one document by :ISLEMID, with its currency texts
    fb::FbDataSet vbKalanAlinanSiparis; // received-order lines still to ship (:ISLEMID; null: all)
    QString RaporTarihAraligi; // the printed period the screen sets ("01.01.2024 - 31.01.2024"); empty: none
    TMemData RaporKambiyoMem, memYevmiyeKaydi, memStok, memKDVToplam, memOTVToplam, memKDVOranDagilimi,
        memCariBakiye, memCariAdres, memDegerler, memCek, memSenet, RaporMemBelge, memTaksit, memUrunler,
        memUyeBakiyeListesi;

    // The main window's country table: code → name (empty for an unknown code).
    std::function<QString(const QString&)> UlkeKodlari;

    void RaporCariCalcFields(TDataSet* DataSet);
    // The country's name from the main window's country table; "TÜRKİYE" for an unknown code.
    QString UlkeAdiBul(const QString& UlkeKodu) const;
    static QString BulDegistir(const QString& Metin, const QString& Aranan, const QString& Yeni);
    // The firm report data set: every FIRMA row, on the first.
    void RaporFirmaAc();

    // ---- report functions and amounts in words (OrtakRapor.cpp) ----
    // Registers the program's functions with Rapor and answers their calls (at creation).
    void RaporFonksiyonlariniKaydet();
    // The answer to one call (name in upper case, arguments); false in *Bulundu (result
    // unchanged) for a name that is none of ours.
    QVariant RaporUserFunction(const QString& MethodName, const QVariantList& Params,
                               bool* Bulundu = nullptr);
    // "YüzYirmiBeş TL, Elli Kuruş"; below one lira the kuruş part stands after ", ".
    static QString YaziylaTL(Currency Tutar);
    // "YüzYirmiBeş, Elli": the same without unit words.
    static QString YaziylaDoviz(Currency Tutar);
    // English words with the currency's symbol and sub-unit ("One Hundred Twenty-Five $, Fifty
    // Cents"); an empty code: no unit words ("One Hundred Twenty-Five , Fifty").
    static QString YaziylaIngilizce(const QString& DovizKodu, Currency Tutar);
    // The amount of the report's document (RaporIslemListe) in words; empty when it is closed.
    QString YAZIYLA_TURKCE();
    QString YAZIYLA_INGILIZCE();

private:
    void RaporKumesiYayinla(TDataSet& Ds, const QString& Ad);
    void MemTablolariniTanimla();

    // Freed first: the adapters go before the data sets they point at.
    std::vector<std::unique_ptr<report::DataSetAdapter>> fRaporKumeleri;
};

} // namespace OrtakIslemler
