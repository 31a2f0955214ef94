// The bank reconciliations list: the filters, and the twelve month cells of each account from its
// book balance at the month's last day and the reconciliations entered on that very day.
#include "modules/finance/BankaMutabakatlari.h"

#include "tests/modules/documents/BelgeOrtami.h"

using namespace BelgeTest;
using namespace BankaMutabakatlari;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

Currency P(const char* s) {
    return *Currency::tryParse(QString::fromLatin1(s));
}

TEST(BankaMutabakatlari, AyDurumuKurali) {
    struct {
        bool Var;
        int Durum;
        const char* Fark;
        int Sonuc;
    } const durumlar[] = {
        {false, 0, "0", adBos},      {true, 1, "0", adUyumlu},    {true, 1, "0.01", adFarkli},
        {true, 0, "0", adGirilmedi}, {true, 2, "0", adGirilmedi}, // two entered records add up
        {true, 3, "0", adGirilmedi}, {true, 4, "5", adGirilmedi},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(AyDurumu(d.Var, d.Durum, P(d.Fark)), d.Sonuc) << d.Durum << ' ' << d.Fark;
}

class MutabakatListesi : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        Calistir(
            Db(),
            {"DELETE FROM ISLEMLER WHERE TABLO_KODU IN (2, 5)", "DELETE FROM MUTABAKAT",
             "DELETE FROM BANKALAR",
             "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_TIPI, PARA_BIRIMI, ORJINAL_DOVIZ) VALUES "
             "(1, 'TL1', 'AKBANK', 0, 0, 0)",
             "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_TIPI, PARA_BIRIMI, ORJINAL_DOVIZ) VALUES "
             "(2, 'USD1', 'AKBANK', 0, 1, 1)",
             "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_TIPI, PARA_BIRIMI, PASIF) VALUES "
             "(3, 'ESKI', 'AKBANK', 0, 0, 'T')",
             "INSERT INTO BANKALAR (ID, KODU, BANKA_ADI, HESAP_TIPI, PARA_BIRIMI) VALUES "
             "(4, 'POS1', 'GARANTİ', 1, 0)",
             // TL1: 1000 in January, 500 more in March, a deleted document's row.
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, TARIH, BORC, ALACAK) "
             "VALUES (700001, 17, 5, 'TL1', '2026-01-10', 1000, 0)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, TARIH, BORC, ALACAK) "
             "VALUES (700002, 17, 5, 'TL1', '2026-03-05', 500, 0)",
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, TARIH, BORC, ALACAK) "
             "VALUES (700003, 66, 5, 'TL1', '2026-01-10', 7000, 0)",
             // USD1 kept in dollars: 100 USD worth 3000 TL.
             "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, BANKA_KOD, TARIH, BORC, ALACAK, "
             "DOVIZLI_BORC, DOVIZLI_ALACAK) VALUES (700004, 17, 5, 'USD1', '2026-02-03', 3000, 0, 100, 0)",
             // January: agreed; February: differs (1000 on the books); March: a reconciliation on
             // the 30th is not the month's last day; April: two entered records add up to 2.
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (1, 'TL1', 1, "
             "'2026-01-31', 1000, 1)",
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (2, 'TL1', 1, "
             "'2026-02-28', 900, 1)",
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (3, 'TL1', 1, "
             "'2026-03-30', 1500, 1)",
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (4, 'TL1', 1, "
             "'2026-04-30', 750, 1)",
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (5, 'TL1', 1, "
             "'2026-04-30', 750, 1)",
             // May: not entered; a record of another account kind is not a bank's.
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (6, 'TL1', 1, "
             "'2026-05-31', 1500, 2)",
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (7, 'TL1', 2, "
             "'2026-06-30', 1500, 1)",
             // USD1 compared in dollars in February; a null state in March.
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (8, 'USD1', 1, "
             "'2026-02-28', 100, 1)",
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (9, 'USD1', 1, "
             "'2026-03-31', 100, NULL)",
             // POS1 has no movements: its entered 0 agrees, its entered 50 differs.
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (10, 'POS1', 1, "
             "'2026-01-31', 0, 1)",
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (11, 'POS1', 1, "
             "'2026-02-28', 50, 1)",
             "INSERT INTO MUTABAKAT (ID, KOD, HESAP_TIPI, TARIH, TUTAR, DURUM) VALUES (12, 'ESKI', 1, "
             "'2026-02-28', 50, 1)"});
    }
    QStringList Liste(const TFiltre& f) {
        QStringList r;
        for (const THesapSatiri& s : Listele(Db(), f, 2026)) {
            QString aylar;
            for (int a : s.Aylar)
                aylar += a == adBos ? QChar(u'.') : QChar(u'0' + a);
            r << s.Kodu + u' ' + aylar;
        }
        return r;
    }
};

} // namespace

TEST_F(MutabakatListesi, OnIkiAyinDurumlariTekSorguda) {
    EXPECT_EQ(Liste(TFiltre()), (QStringList{"TL1 123333333333", "USD1 .13333333333", "POS1 12.........."}));
}

TEST_F(MutabakatListesi, SuzgeclerHesaplariAyiklar) {
    struct {
        TFiltre Filtre;
        QStringList Kodlar;
    } const durumlar[] = {
        {{QString(), -1, QString()}, {"ESKI", "TL1", "USD1", "POS1"}},
        {{QStringLiteral("T"), -1, QString()}, {"ESKI"}},
        {{QStringLiteral("F"), 1, QString()}, {"POS1"}},
        {{QString(), -1, QStringLiteral("GARANTİ")}, {"POS1"}},
        {{QStringLiteral("F"), 3, QString()}, {}},
    };
    for (const auto& d : durumlar) {
        QStringList kodlar;
        for (const QString& s : Liste(d.Filtre))
            kodlar << s.section(u' ', 0, 0);
        EXPECT_EQ(kodlar, d.Kodlar) << d.Filtre.Pasif.toStdString() << ' ' << d.Filtre.HesapTipi;
    }
    // An account filtered out keeps its reconciliations out too; shown, it has them.
    EXPECT_EQ(Liste({QStringLiteral("T"), -1, QString()}), QStringList{"ESKI .2.........."});
}
