/*
 * Prepares an emptied firm-year database for each test and offers two ways to fill its ledger: Fis
 * writes voucher rows directly by SQL, while Fatura sends a document through the save chain, which
 * writes the voucher itself. The chain is built on the master records and account templates, so
 * both helpers need a finished SetUp. The open session's database pointer is global state; it is
 * set for the test and cleared afterwards.
 */
#pragma once
// A firm-year database for the ledger's books and screens: vouchers typed in for the edge cases,
// and sales invoices saved through the real save chain (their vouchers written by the ledger).
#include "core/lib/KitaplikOturum.h"
#include "core/schema/SayacServisi.h"
#include "core/schema/TohumVerisi.h"
#include "modules/ledger/BelgeEntegrasyonu.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/modules/ledger/DefterOrtami.h"
#include "tests/modules/ledger/FaturaOrnegi.h"

namespace DefterEkranOrtami {

// One voucher line in whole currency units, debit before credit.
struct THareket {
    const char* Kod;
    int Borc, Alacak;
};

class TDefterTesti : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        TohumVerisi::VeriKlasoruAyarla(TestSupport::sourceDir() + QStringLiteral("/data/kaynak"));
        // Ledger routines reach the database through this session pointer rather than through a
        // parameter, so it must be set before any of them runs.
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        BelgeTest::Calistir(Db(),
                            {QStringLiteral("DELETE FROM MUHFISI"), QStringLiteral("DELETE FROM MUHFISLISTE"),
                             QStringLiteral("DELETE FROM HESAPPLANI"), QStringLiteral("DELETE FROM ISLEMLER"),
                             QStringLiteral("DELETE FROM ISLEMLISTE")});
        FaturaOrnegi::AnaKayitlariKur(Db());
        DefterOrtami::VarsayilanSablonlar();
        fSayac = std::make_unique<SayacServisi::TSayacServisi>(&Db());
        // The chain works on the counter service and on fServis, so both must outlive it. For that
        // reason TearDown drops the chain first, then the counter, and only then lets the base
        // class finish.
        fZincir = std::make_unique<OrtakIslemler::TBelgeZinciri>(Db(), *fSayac, &fServis);
    }
    void TearDown() override {
        fZincir.reset();
        fSayac.reset();
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // Day 0 is 1 March 2024, the same base date that Fis uses in its SQL, so day numbers mean the
    // same in both.
    static TDateTime Gun(int n) { return DateTimeUtils::EncodeDate(2024, 3, 1) + n; }

    // One voucher typed in: a header with the approval (none for nullptr) and its lines.
    void Fis(int IslemID, int GunNo, const char* Onay, std::initializer_list<THareket> Satirlar,
             int Tur = 13) {
        QStringList k;
        // Without a header row the lines still go in, which gives a voucher that has no approval
        // at all.
        if (Onay)
            k << QStringLiteral(
                     "INSERT INTO MUHFISLISTE (ISLEM_ID, TARIH, KULLANICI_ONAYI, ISLEM_TURU) VALUES "
                     "(%1, DATE '2024-03-01' + %2, '%3', %4)")
                     .arg(IslemID)
                     .arg(GunNo)
                     .arg(QString::fromLatin1(Onay))
                     .arg(Tur);
        // The id returns in the texts: voucher 7 gets the document number "B-7" and the
        // description "Fiş 7".
        for (const THareket& s : Satirlar)
            k << QStringLiteral(
                     "INSERT INTO MUHFISI (ISLEM_ID, TARIH, BELGE_TARIHI, HESAP_KODU, BORC, ALACAK, "
                     "ISLEM_TURU, BELGE_NO, ACIKLAMA) VALUES (%1, DATE '2024-03-01' + %2, DATE "
                     "'2024-03-01' + %2, '%3', %4, %5, %6, 'B-%1', 'Fiş %1')")
                     .arg(IslemID)
                     .arg(GunNo)
                     .arg(QString::fromUtf8(s.Kod))
                     .arg(s.Borc)
                     .arg(s.Alacak)
                     .arg(Tur);
        BelgeTest::Calistir(Db(), k);
    }

    // A sales invoice saved through the save chain; its ISLEM_ID.
    int Fatura(const char* No, int GunNo, const std::vector<FaturaOrnegi::TStokSatiri>& Stoklar,
               const std::vector<Currency>& Kdvler, const char* Entegre = "E") {
        OrtakIslemler::TBelgeKaydi b = FaturaOrnegi::SatisFaturasi(QString::fromLatin1(No), Stoklar, Kdvler);
        b.Baslik.TARIH = Gun(GunNo);
        b.Baslik.KOD = QStringLiteral("0");
        b.Baslik.ENTEGRE_EDILSIN = QString::fromLatin1(Entegre);
        // The lines repeat the date and the integration mark of the header, so both must be copied
        // before saving.
        for (auto& l : b.Satirlar) {
            l.TARIH = b.Baslik.TARIH;
            l.ENTEGRE_EDILSIN = b.Baslik.ENTEGRE_EDILSIN;
        }
        return fZincir->BelgeKaydet(b);
    }
    QString Deger(const QString& Sql) { return BelgeTest::Deger(Db(), Sql); }

    BelgeEntegrasyonu::TYevmiyeServisi fServis;
    std::unique_ptr<SayacServisi::TSayacServisi> fSayac;
    std::unique_ptr<OrtakIslemler::TBelgeZinciri> fZincir;
};

} // namespace DefterEkranOrtami
