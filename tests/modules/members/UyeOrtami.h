#pragma once
// A firm-year database for the member tests with the program's ledger building the vouchers, a
// member maker and a save chain.
#include "core/schema/SayacServisi.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "modules/members/UyeKarti.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>

namespace UyeTest {

using namespace BelgeTest;

inline TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}

class TUyeTesti : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(Db(),
                 {"DELETE FROM UYE", "DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM MUHFISI",
                  "DELETE FROM MUHFISLISTE", "DELETE FROM UYEISLETME", "DELETE FROM LOG",
                  "DELETE FROM UYEAILE", "DELETE FROM UYEKURS", "DELETE FROM GNL_NUMARALAR"});
        // The firm's posting templates as the program loads them at start (the built-in ones).
        HesapKoduSablonlari::HesapKodlariniYukle();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        fZincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(Db(), *fSayac, &fYevmiye);
    }
    void TearDown() override {
        fZincir.reset();
        fSayac.reset();
        TBelgeTesti::TearDown();
    }
    // A member with the number, identity number and dues; active unless told.
    int Uye(int No, const QString& Tc, const QString& Adi = QStringLiteral("Ali"),
            Currency Aidat = Currency(), int OdemeTipi = 0, bool Cikti = false) {
        UyeKarti::TSatir s;
        s["UY_UYE_NO"] = QString::number(No);
        s["NC_TCKIMLIK"] = Tc;
        s["NC_ADI"] = Adi;
        s["NC_SOYADI"] = QStringLiteral("Şahin");
        s["ODEME_TUTARI"] = Aidat;
        s["ODEME_TIPI"] = OdemeTipi;
        s["UY_UYLIKTEN_CIKTI"] = Cikti;
        s["MUHASEBE_KODU"] = QStringLiteral("120 01");
        return UyeKarti::UyeKaydet(Db(), s, -1, Adi);
    }
    QString D(const QString& Sql) { return Deger(Db(), Sql); }
    QStringList S(const QString& Sql) { return Satirlar(Db(), Sql); }

    BelgeEntegrasyonu::TYevmiyeServisi fYevmiye;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> fZincir;
};

} // namespace UyeTest
