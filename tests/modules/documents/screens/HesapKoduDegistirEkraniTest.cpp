// The account-transfer screen on a real firm-year: the names of the two cards, the refusals
// before anything changes, the question, and the transfer itself.
#include "modules/documents/screens/Frame_HesapKoduDegistir.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "tests/modules/documents/BelgeOrtami.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <deque>

using namespace BelgeTest;

namespace {

// Constructing this makes it the program's message interface and destroying it clears that again,
// so just one may be alive at a time. Each message is recorded as "title|text". The reply comes
// from the front of Cevap, and with an empty queue the call's own default button is returned, so a
// question never blocks the test.
struct TCevaplar final : Kitaplik::TEkranArayuzu {
    TCevaplar() { Kitaplik::EkranArayuzunuAyarla(this); }
    ~TCevaplar() override { Kitaplik::EkranArayuzunuAyarla(nullptr); }
    QStringList Mesajlar;
    std::deque<Kitaplik::TMesajDugmesi> Cevap;
    Kitaplik::TMesajDugmesi MesajPenceresi(const Variant& m, const QString& b, Kitaplik::TMesajResmi,
                                           const Kitaplik::TMesajDugmeleri& d, Kitaplik::TMesajDugmesi v,
                                           const QStringList*) override {
        Mesajlar << b + u'|' + m.toString();
        if (Cevap.empty()) return Kitaplik::VarsayilanDugme(v, d);
        const auto c = Cevap.front();
        Cevap.pop_front();
        return c;
    }
};

// Cards and row 9701 are deleted and inserted again before each test, because the confirmed
// transfer changes that row. Every test therefore starts from HE-A with 120 05.
class HesapKoduDegistirEkrani : public TBelgeTesti {
protected:
    void SetUp() override {
        TBelgeTesti::SetUp();
        // The session keeps a bare pointer to the test database, so TearDown clears it before the
        // base class tears down.
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        Calistir(Db(),
                 {"DELETE FROM ISLEMLER WHERE ISLEM_ID BETWEEN 9700 AND 9709",
                  "DELETE FROM CARI WHERE KODU STARTING WITH 'HE-'",
                  "INSERT INTO CARI (KODU, UNVANI, MUHASEBE_KODU) VALUES ('HE-A', 'Eski Ünvan', '120 05')",
                  "INSERT INTO CARI (KODU, UNVANI, MUHASEBE_KODU) VALUES ('HE-B', 'Yeni Ünvan', '120 06')",
                  "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, CARI_KOD, MUHASEBE_KODU) VALUES "
                  "(9701, 1, 'HE-A', '120 05')"});
        // Stands in for the account picker. It logs "type:code" as it was called, before deciding;
        // an empty SecilecekKod acts as a picker closed without a choice, returning false with Kod
        // untouched.
        fEkran.HesapSec = [this](int Tip, QString& Kod) {
            Secimler << QStringLiteral("%1:%2").arg(Tip).arg(Kod);
            if (SecilecekKod.isEmpty()) return false;
            Kod = SecilecekKod;
            return true;
        };
    }
    void TearDown() override {
        Kitaplik::Oturum().FirmaVeritabani = nullptr;
        TBelgeTesti::TearDown();
    }
    // Reads the row back from the database, so the checks see what was stored and not what the
    // screen holds. Both codes come in one text, at the start "HE-A|120 05".
    QString Satir() {
        return Deger(Db(), "SELECT CARI_KOD || '|' || MUHASEBE_KODU FROM ISLEMLER WHERE ISLEM_ID = 9701");
    }
    TCevaplar fCevaplar;
    TYonetim_Hesap_Kodu_Degistir fEkran;
    QStringList Secimler;
    QString SecilecekKod;
};

TEST_F(HesapKoduDegistirEkrani, NamesShowAndAKindChangeClearsBothFields) {
    EXPECT_EQ(fEkran.FrameKontrol1->Baslik, QStringLiteral("HESAP TRANSFERİ"));
    fEkran.aKaynak()->setText(QStringLiteral("HE-A"));
    fEkran.KaynakCikis();
    EXPECT_EQ(fEkran.aKaynakAdi()->text(), QStringLiteral("Eski Ünvan"));
    // A code that names no card opens the picker with the typed text; the picked card is shown.
    SecilecekKod = QStringLiteral("HE-B");
    fEkran.aHedef()->setText(QStringLiteral("HE-Y"));
    fEkran.HedefCikis();
    // A single entry also proves that HE-A, which names a card, was resolved without the picker.
    // The 0 is the account type before the combo is touched.
    EXPECT_EQ(Secimler, QStringList({"0:HE-Y"}));
    EXPECT_EQ(fEkran.aHedef()->text(), QStringLiteral("HE-B"));
    EXPECT_EQ(fEkran.aHedefAdi()->text(), QStringLiteral("Yeni Ünvan"));
    fEkran.aHesapTipi()->setCurrentIndex(3);
    EXPECT_TRUE(fEkran.aKaynak()->text().isEmpty());
    EXPECT_TRUE(fEkran.aHedef()->text().isEmpty());
    EXPECT_TRUE(fEkran.aKaynakAdi()->text().isEmpty());
    EXPECT_TRUE(fEkran.aHedefAdi()->text().isEmpty());
}

TEST_F(HesapKoduDegistirEkrani, RefusalsChangeNothing) {
    fEkran.aKaynak()->setText(QStringLiteral("HE-A"));
    fEkran.aHedef()->setText(QStringLiteral("HE-A"));
    EXPECT_FALSE(fEkran.Kaydet());
    EXPECT_EQ(fCevaplar.Mesajlar.last(), QStringLiteral("Dikkat|Kaynak hesap ile Hedef hesap aynı olamaz."));
    // The picker closed without a choice leaves an unknown code in the field: refused with its reason.
    fEkran.aHedef()->setText(QStringLiteral("HE-YOK"));
    // Assigning replaces the whole queue, so an answer left unused by one refusal cannot reply to
    // the next question.
    fCevaplar.Cevap = {Kitaplik::dgEvet};
    EXPECT_FALSE(fEkran.Kaydet());
    EXPECT_EQ(fCevaplar.Mesajlar.last(),
              QStringLiteral(
                  "Dikkat|Hedef hesap kodu (HE-YOK) bir Cari Hesap kaydı değildir. Transfer yapılmadı."));
    // Answering no to the question.
    fEkran.aHedef()->setText(QStringLiteral("HE-B"));
    fCevaplar.Cevap = {Kitaplik::dgHayir};
    EXPECT_FALSE(fEkran.Kaydet());
    EXPECT_EQ(fCevaplar.Mesajlar.last(),
              QStringLiteral("DİKKAT !!|HE-A Hesap koduna ait tüm işlemler HE-B Hesap koduna transfer "
                             "edilecektir. Onaylıyormusunuz.?"));
    // One read at the end covers all three refusals, since a change made by any of them would
    // still be in the row.
    EXPECT_EQ(Satir(), QStringLiteral("HE-A|120 05"));
}

TEST_F(HesapKoduDegistirEkrani, TheConfirmedTransferMovesTheRowsAndStartsAnew) {
    fEkran.aKaynak()->setText(QStringLiteral("HE-A"));
    fEkran.aHedef()->setText(QStringLiteral("HE-B"));
    fCevaplar.Cevap = {Kitaplik::dgEvet};
    EXPECT_TRUE(fEkran.Kaydet());
    // The accounting code moves along with the account code: 120 05 becomes 120 06, the value on
    // the HE-B card.
    EXPECT_EQ(Satir(), QStringLiteral("HE-B|120 06"));
    EXPECT_TRUE(fEkran.aKaynak()->text().isEmpty());
}

} // namespace
