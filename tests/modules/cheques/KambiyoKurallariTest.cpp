// The cheque and note model: slip kinds and titles, what each slip takes and sets, the state walks
// of a document, and the latest-movement rule on a real firm-year database.
#include "modules/cheques/KambiyoKurallari.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QDate>
#include <tuple>

using namespace KambiyoKurallari;
using OrtakIslemler::TKambiyoKayitlari;

namespace {

TDateTime Gun(int Y, int A, int G) {
    return TDateTime::fromQDate(QDate(Y, A, G));
}

TEST(KambiyoKurallari, SlipKindsCarryTheirCodesAndTitles) {
    const auto k = BelgeDegiskenleri(ktAlinanCek, AlinanCek::BFCekIadeKarsiliksiz);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->IslemTurKodu, 92);
    EXPECT_EQ(k->KisaAciklama, "A.Çek Karşılıksız İade");
    EXPECT_EQ(BordroBasligi(*BelgeDegiskenleri(ktAlinanCek, AlinanCek::BFCekGirisCari)),
              "ÇEK GİRİŞ (MÜŞTERİ)");
    EXPECT_EQ(BelgeDegiskenleri(ktAlinanSenet, AlinanSenet::BFProtesto)->IslemTurKodu, 41);
    EXPECT_EQ(BelgeDegiskenleri(ktVerilenSenet, VerilenSenet::FTSenetAcilisFisi)->IslemTurKodu, 72);
    EXPECT_FALSE(BelgeDegiskenleri(ktVerilenCek, 4));
    EXPECT_FALSE(BelgeDegiskenleri(7, 0));

    // Every kind of every screen has its own code, and the code leads back to its document kind.
    QSet<int> kodlar;
    for (int tur = 0; tur < 4; ++tur)
        for (int i = 0; i < (AlinanMi(tur) ? 12 : 4); ++i) {
            const auto d = BelgeDegiskenleri(tur, i);
            ASSERT_TRUE(d) << tur << ' ' << i;
            EXPECT_FALSE(kodlar.contains(d->IslemTurKodu)) << d->IslemTurKodu;
            kodlar.insert(d->IslemTurKodu);
            EXPECT_EQ(BordroKambiyoTuru(d->IslemTurKodu), tur);
            EXPECT_EQ(OlusturanBordroMu(d->IslemTurKodu), !AlinanDurum(d->IslemTurKodu).has_value())
                << d->IslemTurKodu;
        }
    EXPECT_EQ(kodlar.size(), 32);
    EXPECT_FALSE(BordroKambiyoTuru(1));

    EXPECT_EQ(KambiyoReferansi(ktAlinanSenet, "3", 2024, 17), "ALSEN-3-2024-17");
    EXPECT_EQ(KambiyoReferansi(ktVerilenCek, "12", 2025, 1), "VERCEK-12-2025-1");
}

TEST(KambiyoKurallari, PickerTextsDifferForChequesAndNotes) {
    struct {
        int Durum;
        bool Senet;
        const char* Metin;
    } const Durumlar[] = {
        {0, false, "Portföyde"},
        {1, false, "Ciro Edildi"},
        {7, false, "Bankadan İade Alındı"},
        {9, true, "Şüpheli"},
        {16, false, "İade Edildi (Karşılıksız)"},
        {16, true, "16"},
        {17, true, "İade Edildi (Protesto)"},
        {17, false, "17"},
        {18, false, "18"},
        {-1, true, "-1"},
    };
    for (const auto& d : Durumlar)
        EXPECT_EQ(DurumSeciciMetni(d.Durum, d.Senet), QString::fromUtf8(d.Metin)) << d.Durum << d.Senet;
}

TEST(KambiyoKurallari, MovingSlipsTakeTheStatesTheirTypeNames) {
    using S = THesapSuzgeci;
    struct {
        int Kod, AltTur, Durum;
        S Suzgec;
    } const Alinanlar[] = {
        {28, 0, 0, S::Yok},      {28, 1, 2, S::BankaKod},      {28, 2, 3, S::BankaKod},
        {28, 3, 4, S::Yok},      {28, 4, 5, S::CiroKodAvukat}, {40, 3, 13, S::Yok},
        {33, 0, 2, S::BankaKod}, {33, 1, 3, S::BankaKod},      {45, 1, 3, S::BankaKod},
        {27, 0, 0, S::CariKod},  {49, 0, 1, S::CiroKodCari},   {32, 0, 5, S::CiroKodAvukat},
        {31, 0, 4, S::Yok},      {43, 0, 13, S::Yok},          {92, 0, 4, S::CariKod},
        {93, 0, 13, S::CariKod}, {36, 0, 10, S::BankaKod},     {48, 0, 10, S::Yok},
        {35, 0, 10, S::CariKod}, {47, 0, 10, S::CariKod},
    };
    for (const auto& a : Alinanlar) {
        const auto d = AlinanDurum(a.Kod, a.AltTur);
        ASSERT_TRUE(d) << a.Kod << '/' << a.AltTur;
        EXPECT_EQ(d->Durum, a.Durum) << a.Kod << '/' << a.AltTur;
        EXPECT_EQ(d->Suzgec, a.Suzgec) << a.Kod << '/' << a.AltTur;
    }
    EXPECT_FALSE(AlinanDurum(28, 5));
    EXPECT_FALSE(AlinanDurum(33, 2));
    EXPECT_FALSE(AlinanDurum(25));
    EXPECT_FALSE(AlinanDurum(1));
}

TEST(KambiyoKurallari, SavingASlipSetsStateCodesAndDates) {
    const TBordroHesaplari h{"CARI", "BANKA", "AVUKAT"};
    const TDateTime tarih = Gun(2024, 3, 8), onceki = Gun(2024, 1, 2);
    const auto uygula = [&](int Kod, int AltTur = 0, TKambiyoKayitlari K = {}) {
        K.TARIH_SON_ISLEM = onceki;
        EXPECT_TRUE(DurumUygula(K, Kod, AltTur, h, tarih, Currency::fromRaw(12345))) << Kod;
        return K;
    };
    TKambiyoKayitlari k = uygula(25);
    EXPECT_EQ(k.SONDURUM, 0);
    EXPECT_EQ(k.KAMBIYO_TURU, 0);
    EXPECT_EQ(k.TARIH_SON_ISLEM, tarih);
    k = uygula(72);
    EXPECT_EQ(k.SONDURUM, 10);
    EXPECT_EQ(k.KAMBIYO_TURU, 3);
    EXPECT_EQ(k.TARIH_SON_ISLEM, onceki); // issued documents keep their last date

    k = uygula(30, 1);
    EXPECT_EQ(k.SONDURUM, 3);
    EXPECT_EQ(k.BANKA_KOD, "BANKA");
    EXPECT_EQ(k.KUR_FARKI, Currency::fromRaw(12345));
    EXPECT_EQ(uygula(42, 0).SONDURUM, 2);

    TKambiyoKayitlari bankada;
    bankada.SONDURUM = 2;
    bankada.BANKA_KOD = "ESKI";
    k = uygula(33, 0, bankada);
    EXPECT_EQ(k.SONDURUM, 0);
    EXPECT_EQ(k.BANKA_KOD, "ESKI"); // a bank return keeps the bank's code

    TKambiyoKayitlari cirolu;
    cirolu.CIRO_KOD = "C9";
    cirolu.SONDURUM = 1;
    k = uygula(49, 0, cirolu);
    EXPECT_EQ(k.SONDURUM, 0);
    EXPECT_TRUE(k.CIRO_KOD.isEmpty());
    EXPECT_EQ(k.TARIH_SON_ISLEM, tarih);

    k = uygula(27);
    EXPECT_EQ(k.SONDURUM, 6);
    EXPECT_EQ(k.IADE_KOD, "CARI");
    EXPECT_EQ(k.KUR_FARKI, Currency()); // returns book no exchange difference
    EXPECT_EQ(uygula(31).CIRO_KOD, "AVUKAT");
    EXPECT_EQ(uygula(92).SONDURUM, 16);
    EXPECT_EQ(uygula(93).SONDURUM, 17);
    EXPECT_EQ(uygula(35).SONDURUM, 12);
    EXPECT_EQ(uygula(47).SONDURUM, 14);

    TKambiyoKayitlari dokunulmaz;
    dokunulmaz.SONDURUM = 4;
    EXPECT_FALSE(DurumUygula(dokunulmaz, 60, 0, h, tarih));
    EXPECT_EQ(dokunulmaz.SONDURUM, 4);
}

// A document walked through its slips: each slip must take the state the one before left.
TEST(KambiyoKurallari, DocumentsWalkTheirStateGraph) {
    struct TAdim {
        int Kod, AltTur, Sonra;
    };
    const std::vector<std::vector<TAdim>> Yollar = {
        {{25, 0, 0}, {29, 0, 4}, {31, 0, 5}, {32, 0, 4}, {28, 3, 8}}, // bounced, lawyer, collected
        {{69, 0, 0}, {30, 0, 2}, {33, 0, 0}, {26, 0, 1}, {49, 0, 0}, {27, 0, 6}}, // bank, endorsed, returned
        {{25, 0, 0}, {29, 0, 4}, {92, 0, 16}},
        {{25, 0, 0}, {30, 1, 3}, {28, 2, 8}},
        {{37, 0, 0}, {41, 0, 13}, {43, 0, 5}, {44, 0, 13}, {40, 3, 8}},
        {{71, 0, 0}, {42, 1, 3}, {45, 1, 0}, {41, 0, 13}, {93, 0, 17}},
        {{34, 0, 10}, {36, 0, 11}},
        {{46, 0, 10}, {47, 0, 14}},
    };
    for (const auto& yol : Yollar) {
        TKambiyoKayitlari k;
        for (const TAdim& a : yol) {
            if (const auto alinan = AlinanDurum(a.Kod, a.AltTur)) {
                ASSERT_EQ(alinan->Durum, k.SONDURUM) << "slip " << a.Kod;
            }
            DurumUygula(k, a.Kod, a.AltTur, {"C", "B", "A"}, Gun(2024, 3, 1));
            ASSERT_EQ(k.SONDURUM, a.Sonra) << "slip " << a.Kod;
        }
    }
}

class SonHareketTesti : public BelgeTest::TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        BelgeTest::Calistir(Db(), {"DELETE FROM ISLEMLER"});
    }
    // A movement row of document 7 by slip IslemID, written with row id SatirID.
    void Satir(int SatirID, int IslemID, const char* Tarih, const char* Zaman = nullptr) {
        BelgeTest::Calistir(
            Db(), {QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, ISLEM_KODU, TABLO_KODU, KAMBIYO_ID, "
                                  "TARIH, EKLEMEZAMANI) VALUES (%1, %2, 26, 13, 7, '%3', %4)")
                       .arg(SatirID)
                       .arg(IslemID)
                       .arg(QString::fromLatin1(Tarih),
                            Zaman ? u'\'' + QString::fromLatin1(Zaman) + u'\'' : QStringLiteral("NULL"))});
    }
    bool Son(int IslemID, TDateTime Tarih) { return KambiyoSonHareketi(Db(), nullptr, 7, IslemID, Tarih); }
};

TEST_F(SonHareketTesti, NoMovementYetOrNoSlipIdIsAlwaysLatest) {
    EXPECT_TRUE(Son(100, Gun(2000, 1, 1)));
    Satir(1, 100, "2024-03-08");
    EXPECT_TRUE(Son(0, Gun(2000, 1, 1)));
    EXPECT_TRUE(Son(-1, Gun(2000, 1, 1)));
}

TEST_F(SonHareketTesti, ALaterDateWinsAnEarlierLoses) {
    Satir(1, 100, "2024-03-08");
    EXPECT_TRUE(Son(50, Gun(2024, 3, 9)));
    EXPECT_FALSE(Son(500, Gun(2024, 3, 7)));
    // A time of day on the slip's date does not make it later than the document's day.
    TDateTime ogleden = Gun(2024, 3, 8);
    ogleden.value += 0.75;
    EXPECT_FALSE(Son(50, ogleden));
    EXPECT_TRUE(Son(100, ogleden));
}

TEST_F(SonHareketTesti, OnOneDateTheGreaterSlipIdIsTheOnlyLatest) {
    // A (100) written before B (101): B is the latest, A is not.
    Satir(1, 100, "2024-03-08");
    Satir(2, 101, "2024-03-08");
    EXPECT_FALSE(Son(100, Gun(2024, 3, 8)));
    EXPECT_TRUE(Son(101, Gun(2024, 3, 8)));

    // B written first, A after it, A's stamp the later one: still only B. The order in which
    // rows were written or stamped never makes two slips of one day both the latest.
    BelgeTest::Calistir(Db(), {"DELETE FROM ISLEMLER"});
    Satir(1, 101, "2024-03-08", "2024-03-08 09:00:00");
    Satir(2, 100, "2024-03-08", "2024-03-08 10:00:00");
    EXPECT_FALSE(Son(100, Gun(2024, 3, 8)));
    EXPECT_TRUE(Son(101, Gun(2024, 3, 8)));
    // A new slip of that day with a greater id is later than both.
    EXPECT_TRUE(Son(102, Gun(2024, 3, 8)));

    // A back-dated slip written last does not decide between the slips of the latest date.
    BelgeTest::Calistir(Db(), {"DELETE FROM ISLEMLER"});
    Satir(1, 200, "2024-03-08", "2024-03-08 09:00:00");
    Satir(2, 250, "2024-03-01", "2024-03-09 09:00:00");
    EXPECT_FALSE(Son(180, Gun(2024, 3, 8)));
    EXPECT_TRUE(Son(200, Gun(2024, 3, 8)));
}

TEST_F(SonHareketTesti, ASlipSavedAgainLeavesALaterMoveAsItWas) {
    // Entry 90 on the 1st, endorsement 100 on the 8th, bank exit 101 on the 9th.
    Satir(1, 90, "2024-03-01");
    Satir(2, 100, "2024-03-08");
    Satir(3, 101, "2024-03-09");
    TKambiyoKayitlari k;
    k.ID = 7;
    k.SONDURUM = kdTahsilde;
    k.BANKA_KOD = "B1";
    k.TARIH_SON_ISLEM = Gun(2024, 3, 9);
    k.KUR_FARKI = Currency::fromRaw(500);
    const TKambiyoKayitlari bankada = k;
    const TBordroHesaplari h{"C2", "B2", "A2"};
    for (const auto& [kod, islem, tarih] :
         {std::tuple{26, 100, Gun(2024, 3, 8)}, std::tuple{25, 90, Gun(2024, 3, 1)}}) {
        EXPECT_FALSE(SonHareketseUygula(Db(), nullptr, k, kod, 0, h, islem, tarih, Currency::fromRaw(9)))
            << kod;
        EXPECT_EQ(k.SONDURUM, bankada.SONDURUM);
        EXPECT_EQ(k.CIRO_KOD, bankada.CIRO_KOD);
        EXPECT_EQ(k.TARIH_SON_ISLEM, bankada.TARIH_SON_ISLEM);
        EXPECT_EQ(k.KUR_FARKI, bankada.KUR_FARKI);
    }
    // The bank exit itself saved again, and a new slip, do apply.
    EXPECT_TRUE(SonHareketseUygula(Db(), nullptr, k, 30, 1, h, 101, Gun(2024, 3, 9)));
    EXPECT_EQ(k.SONDURUM, kdTeminatta);
    EXPECT_EQ(k.BANKA_KOD, "B2");
    EXPECT_TRUE(SonHareketseUygula(Db(), nullptr, k, 33, 1, h, 0, Gun(2024, 3, 2)));
    EXPECT_EQ(k.SONDURUM, kdPortfoyde);
    // A document not stored yet takes its entry slip whatever the rows say.
    TKambiyoKayitlari yeni;
    yeni.SONDURUM = 99;
    EXPECT_TRUE(SonHareketseUygula(Db(), nullptr, yeni, 69, 0, h, 90, Gun(2000, 1, 1)));
    EXPECT_EQ(yeni.SONDURUM, kdPortfoyde);
}

TEST_F(SonHareketTesti, ReadsInTheCallersTransaction) {
    fb::Transaction tr(&Db());
    tr.TRParams = fb::Transaction::WriteParams();
    tr.StartTransaction();
    Db().ExecuteImmediate(QStringLiteral("INSERT INTO ISLEMLER (ID, ISLEM_ID, KAMBIYO_ID, TARIH) VALUES "
                                         "(1, 300, 7, '2024-05-01')"),
                          &tr);
    EXPECT_FALSE(KambiyoSonHareketi(Db(), &tr, 7, 299, Gun(2024, 4, 30)));
    EXPECT_TRUE(Son(299, Gun(2024, 4, 30))); // not committed: others do not see it
    tr.Rollback();
}

} // namespace
