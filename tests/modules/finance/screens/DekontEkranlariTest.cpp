// The current-account vouchers as the user works them, on the shared firm-year: the header band
// and the member's fields typed, saved through the save chain, opened again, refused, deleted, and
// a cash collection opened for an account from outside; a user with only the print right printing.
#include "modules/finance/screens/FinansModulu.h"
#include "modules/finance/screens/Form_BankaFisi.h"
#include "modules/finance/screens/Form_TaksitDetay.h"
#include "modules/finance/screens/Form_TaksitListeHizli.h"
#include "modules/finance/screens/Frame_BankaDekontlari.h"
#include "modules/finance/screens/Frame_CariDekontlari.h"
#include "modules/finance/screens/Frame_KasaDekontlari.h"
#include "modules/finance/screens/Frame_TahsilatMakbuzu.h"
#include "modules/finance/screens/Frame_TaksitTahsilati.h"
#include "modules/finance/screens/Frame_VergiBenzeriOdeme.h"

#include "core/lib/Donusumler.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/common/DovizKurlari.h"
#include "modules/documents/EkranGecisArayuzu.h"
#include "modules/finance/Taksitler.h"
#include "platform/types/ScopeGuard.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "tests/modules/documents/BelgeOrtami.h"
#include "tests/ui/framework/KartTestOrtami.h"
#include "ui/framework/CerceveModulu.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/YetkiKontrol.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTimer>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>

using namespace OrtakIslemler;
using namespace BelgeTest;
using namespace MurvaExpress;

// Texts shown as they are in a failure.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// These are the values typed into the currency editors, not the codes of the rate table, whose
// rows are keyed by the texts 'USD' and 'EUR'. The tests lean on the screen matching the two:
// choosing USD must bring the rate 30 seeded for 'USD', and EUR the 32.5 seeded for 'EUR'.
constexpr int USD = 1, EUR = 4;

// A voucher row of the wing by its name.
const TFrameSinifi& Satir(const char* Ad) {
    for (std::span<const TFrameSinifi> s : {CariDekontlari(), KasaDekontlari(), BankaDekontlari(),
                                            VergiBenzeriOdemeler(), TaksitTahsilatlari()})
        for (const TFrameSinifi& e : s)
            if (e.SinifAdi == QLatin1String(Ad)) return e;
    throw std::invalid_argument(Ad);
}
// A voucher made by its row, as the work area makes it.
template <class T> std::unique_ptr<T> Dekont(const char* Ad) {
    std::unique_ptr<QWidget> w(Satir(Ad).Olustur());
    T* e = qobject_cast<T*>(w.get());
    // The cast pointer and w name the same object, so w lets go only once the cast has succeeded.
    // On a failed cast w keeps the widget and destroys it on return, and it is neither leaked nor
    // deleted twice.
    if (e) w.release();
    return std::unique_ptr<T>(e);
}

// Gives each voucher test the same small firm-year (accounts C1 and C2, cash desks K1 and K2,
// banks B1 and B2, one income and one expense account, the rates of one day), empty movement
// tables and a recorder in place of message boxes. Tests may therefore count rows over whole
// tables and compare exact texts. The session values it replaces are borrowed pointers and names,
// put back by TearDown.
class DekontEkrani : public TBelgeTesti {
protected:
    void SetUp() override {
        // The suite shares the program with other screens' tests: what this fixture changes of the
        // session is given back afterwards.
        fOncekiDb = Kitaplik::Oturum().FirmaVeritabani;
        fOncekiEkran = &Kitaplik::EkranArayuzu();
        // The settings source is noted before the base fixture's SetUp runs, like the other
        // session values, so that what TearDown puts back is the state from before this test,
        // whatever the base changes in between.
        fOncekiAyarlar = ProgramAyarlari::AyarKaynagi();
        // There may be no user logged in at this point. The two names then stay empty, and nothing
        // is read through a null pointer.
        if (MurvaDB::AktifKullanici) {
            fOncekiKullanici = MurvaDB::AktifKullanici->KullaniciKodu;
            fOncekiAd = MurvaDB::AktifKullanici->AdiSoyadi;
        }
        TBelgeTesti::SetUp();
        // The movement tables are emptied because tests expect exact counts, such as 0 rows in
        // ISLEMLISTE after refused saves. The cards are written with UPDATE OR INSERT ...
        // MATCHING, so a card left by an earlier test in the shared firm-year is reset to these
        // names instead of clashing on its key.
        Calistir(
            Db(),
            {"DELETE FROM ISLEMLER", "DELETE FROM ISLEMLISTE", "DELETE FROM LOG",
             "DELETE FROM CARI_ADRES WHERE CARI_KODU = 'C1'",
             "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('C1', 'Deniz Ticaret', 0) "
             "MATCHING (KODU)",
             "UPDATE OR INSERT INTO CARI (KODU, UNVANI, HESAP_TIPI) VALUES ('C2', 'Ege Gıda', 0) "
             "MATCHING (KODU)",
             "UPDATE OR INSERT INTO GELIR (KOD, ADI) VALUES ('600 01', 'Hizmet Geliri') MATCHING (KOD)",
             "UPDATE OR INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES ('K1', 'Merkez Kasa', 0) "
             "MATCHING (KASA_KODU)",
             "UPDATE OR INSERT INTO KASA (KASA_KODU, KASA_ADI, PARA_BIRIMI) VALUES ('K2', 'Şube Kasa', 0) "
             "MATCHING (KASA_KODU)",
             "UPDATE OR INSERT INTO BANKALAR (KODU, BANKA_ADI, HESAP_TIPI) VALUES ('B1', 'Ziraat', 0) "
             "MATCHING (KODU)",
             "UPDATE OR INSERT INTO BANKALAR (KODU, BANKA_ADI, HESAP_TIPI) VALUES ('B2', 'Vakıf', 0) "
             "MATCHING (KODU)",
             "UPDATE OR INSERT INTO GIDER (KOD, ADI) VALUES ('780 01', 'Banka Masrafı') MATCHING (KOD)"});
        // The rates of the voucher's day are in the table; any other day is asked of a server
        // that is not there.
        Calistir(Db(),
                 {"DELETE FROM KURLAR",
                  "INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS) VALUES "
                  "('2026-03-01', 2026, 'USD', 30, 30)",
                  "INSERT INTO KURLAR (TARIH, YIL, DOVIZ_CINSI, TCMB_DOVIZ_ALIS, TCMB_DOVIZ_SATIS) VALUES "
                  "('2026-03-01', 2026, 'EUR', 32.5, 32.5)"});
        KurSunucusu().TemelAdres = QStringLiteral("https://127.0.0.1:9/");
        // Half a second bounds the wait for a rate that is not in the table, so a test that strays
        // to another day goes on quickly instead of hanging on the network.
        KurSunucusu().DenemeSuresiMs = 500;
        Kitaplik::Oturum().FirmaVeritabani = &Db();
        // Messages and questions go to a member of this fixture, which dies with the test.
        // TearDown must therefore put the former interface back, or the program would be left
        // holding a pointer to a destroyed object.
        Kitaplik::EkranArayuzunuAyarla(&Mesaj);
        Ayarlar().Degerler.insert(QStringLiteral("DOVIZ_TAKIBI_VAR"), Variant(QStringLiteral("Evet")));
        Dekontlar::BelgeAdimlariniKaydet();
    }
    void TearDown() override {
        KurSunucusu() = TKurSunucusu();
        // The base fixture is taken down first and the session restored after it, the reverse of
        // SetUp. Restoring earlier would let the base's own clean-up change the values again.
        TBelgeTesti::TearDown();
        Kitaplik::EkranArayuzunuAyarla(fOncekiEkran);
        Kitaplik::Oturum().FirmaVeritabani = fOncekiDb;
        ProgramAyarlari::AyarKaynagiAyarla(fOncekiAyarlar);
        if (MurvaDB::AktifKullanici) {
            MurvaDB::AktifKullanici->KullaniciKodu = fOncekiKullanici;
            MurvaDB::AktifKullanici->AdiSoyadi = fOncekiAd;
        }
    }
    fb::Database* fOncekiDb = nullptr;
    Kitaplik::TEkranArayuzu* fOncekiEkran = nullptr;
    ProgramAyarlari::TAyarKaynagi* fOncekiAyarlar = nullptr;
    QString fOncekiKullanici, fOncekiAd;
    // A code typed into its field and the field left.
    static void KodGir(KodGirisi::TvxKodEdit* e, const char* Kod) {
        // Setting the value moves no focus, so the handler that runs when a user leaves the field
        // is called by hand. Tests read the name beside the code, for instance "Deniz Ticaret" for
        // C1, straight after this helper.
        e->SetEditValue(Variant(QString::fromUtf8(Kod)));
        e->OnExit(e);
    }
    // Fills what most current-account vouchers share: the date, the account C1 and the amount. The
    // date is 1 March 2026 because SetUp seeds rates for that day alone, and it is set first so
    // that rates asked for later are of that day. Document number, counter-account and currencies
    // are left to the test.
    static void Doldur(TBazIslemGenel& f, const char* Tutar) {
        f.aTarih->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
        KodGir(f.aCariKodu, "C1");
        // The parsed amount is dereferenced unchecked, so Tutar must be a valid number written
        // with a decimal point, such as "7999.99".
        f.aTutar->SetEditValue(Variant(*Currency::tryParse(QString::fromLatin1(Tutar))));
    }
    // Gives one text per movement row in ID order: the table code, then debit and credit, each as
    // local, document-currency and report-currency amount.
    // "1|100.0000|3.3300|3.0800|0.0000|0.0000|0.0000" is thus a debit of 100 with nothing on the
    // credit side. In SQL a null joined with || makes the whole text null, so one missing amount
    // spoils the full line and cannot pass unnoticed.
    QStringList Satirlar_(int ID) {
        return Satirlar(Db(),
                        QStringLiteral("SELECT TABLO_KODU || '|' || BORC || '|' || DOVIZLI_BORC || '|' || "
                                       "RAPOR_DOVIZ_BORC || '|' || ALACAK || '|' || DOVIZLI_ALACAK || '|' || "
                                       "RAPOR_DOVIZ_ALACAK FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                            .arg(ID));
    }
    // Messages are kept as "title|text". With none recorded this gives an empty text, so a
    // comparison fails readably instead of reading past the end of an empty list.
    QString Son() const { return Mesaj.Mesajlar.isEmpty() ? QString() : Mesaj.Mesajlar.last(); }

    // Records each message in Mesajlar and answers questions from Cevaplar. A test that expects a
    // question must set the answer before the command that asks it.
    KartTest::TSoruluMesajlar Mesaj;
};

} // namespace

// Follows one debit note through its whole life on the same screen: filled, saved, cleared,
// opened, saved again and deleted. The stored rows are compared as complete texts both times, so a
// drift in any currency column shows up.
TEST_F(DekontEkrani, BorcDekontuUcParaBirimindeYazilirVeAyniAcilir) {
    const auto f_ = Dekont<TCariDekontu>("TBazIslemGenel_CariBorcDekontu");
    TCariDekontu& f = *f_;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("BORÇ DEKONTU"));
    EXPECT_FALSE(f.lgBazKasa->Visible());
    EXPECT_FALSE(f.aBelgeNo->EditText().isEmpty()) << "a new voucher proposes its number";
    Doldur(f, "100");
    EXPECT_EQ(f.aCariUnvani->Caption(), QStringLiteral("Deniz Ticaret"));
    KodGir(f.aGelirKodu, "600 01");
    EXPECT_EQ(f.aGelirAdi->Caption(), QStringLiteral("Hizmet Geliri"));
    // The currencies take their rates of the voucher's day.
    f.aDovizCinsi->SetEditValue(Variant(USD));
    f.aDovizCinsiRapor->SetEditValue(Variant(EUR));
    EXPECT_EQ(Donusumler::VarDoubleDef(f.aDovizKuru->EditValue()), 30.0);
    EXPECT_EQ(Donusumler::VarDoubleDef(f.aDovizKuruRapor->EditValue()), 32.5);
    // The totals follow the fields.
    ASSERT_EQ(f.grAltToplamlar->rowCount(), 1);
    EXPECT_EQ(f.grAltToplamlar->item(0, 0)->text(), QStringLiteral("TUTAR"));
    // Both foreign totals are the local 100 divided by the day's rate and rounded to two places.
    // Column 1 holds the report currency, 100 / 32.5 = 3.077, shown as 3,08; column 2 holds the
    // document currency, 100 / 30 = 3.333, shown as 3,33; column 3 is the local amount.
    EXPECT_EQ(f.grAltToplamlar->item(0, 1)->text(), QStringLiteral("3,08"));
    EXPECT_EQ(f.grAltToplamlar->item(0, 2)->text(), QStringLiteral("3,33"));
    EXPECT_EQ(f.grAltToplamlar->item(0, 3)->text(), QStringLiteral("100,00"));

    // A picture to look at, when asked for.
    if (const QString klasor = qEnvironmentVariable("KAVLOR_SCREENSHOT_DIR"); !klasor.isEmpty()) {
        // Runs only when the environment names a folder. The screen has to be shown and pending
        // events handled before the grab, so that the layout has its final size in the picture.
        f.resize(1100, 640);
        f.show();
        QApplication::processEvents();
        f.grab().save(klasor + QStringLiteral("/BorcDekontu.png"));
    }
    f.KomutCalistir(kkKayit);
    const int id = f.IslemID;
    // A refused save leaves the ID at -1 and its reason only in the recorded messages, so they are
    // printed with the failure. The test stops here, since the later steps need a stored ID.
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // The debit on C1 and the credit on the income account must meet in all three currencies.
    // Foreign amounts are stored already rounded to two places, 3.3300 and not 3.3333, so both
    // sides stay equal and agree with the totals on the screen.
    EXPECT_EQ(Satirlar_(id), (QStringList{"1|100.0000|3.3300|3.0800|0.0000|0.0000|0.0000",
                                          "7|0.0000|0.0000|0.0000|100.0000|3.3300|3.0800"}));
    // Saved without a description, it gets one of its kind and keeps it.
    EXPECT_EQ(f.aAciklama->EditText(), QStringLiteral("Deniz Ticaret Borç Dekontu"));
    // Reads the header back from the database, which shows that the automatic description was
    // stored and not merely put on the screen after the save.
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT ACIKLAMA || '|' || GELIR_KOD || '|' || TUTAR FROM ISLEMLISTE "
                                   "WHERE ISLEM_ID = %1")
                        .arg(id)),
        QStringLiteral("Deniz Ticaret Borç Dekontu|600 01|100.0000"));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM LOG WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("1"));

    // The screen is cleared before it is opened on the same voucher. Without this step, fields
    // left over from typing would pass for loaded ones.
    f.KomutCalistir(kkYeni);
    EXPECT_TRUE(f.aCariKodu->EditText().isEmpty());
    ASSERT_TRUE(f.Ac(id, false));
    EXPECT_EQ(f.aCariKodu->EditText(), QStringLiteral("C1"));
    EXPECT_EQ(f.aGelirAdi->Caption(), QStringLiteral("Hizmet Geliri"));
    EXPECT_EQ(Donusumler::VarParaDef(f.aTutar->EditValue()), Currency(100));
    EXPECT_EQ(Donusumler::VarDoubleDef(f.aDovizKuru->EditValue()), 30.0);
    EXPECT_EQ(f.grAltToplamlar->item(0, 2)->text(), QStringLiteral("3,33"));
    // Saved again unchanged, the rows stay as they were.
    f.KomutCalistir(kkKayit);
    // The same ID after a second save means the voucher was rewritten in place. A new ID would
    // have left the account debited twice.
    EXPECT_EQ(f.IslemID, id);
    EXPECT_EQ(Satirlar_(id), (QStringList{"1|100.0000|3.3300|3.0800|0.0000|0.0000|0.0000",
                                          "7|0.0000|0.0000|0.0000|100.0000|3.3300|3.0800"}));

    // Deleting asks first, and the answer is laid ready for it. Afterwards the screen goes back to
    // -1, the ID of a voucher not yet stored, so a following save would make a new one.
    Mesaj.Cevaplar = {Kitaplik::dgEvet};
    f.KomutCalistir(kkSil);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("0"));
    EXPECT_EQ(f.IslemID, -1);
}

// Mends one fault at a time on the same screen, so each save runs into the next check. Refusals
// must not clear what was typed, or the later messages would be about the wrong field.
TEST_F(DekontEkrani, EksikVeHataliDekontKaydedilmez) {
    const auto f_ = Dekont<TCariDekontu>("TBazIslemGenel_CariBorcDekontu");
    TCariDekontu& f = *f_;
    f.aTutar->SetEditValue(Variant(Currency(100)));
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Son(), QStringLiteral("EKSİK BİLGİ !|Lütfen \"Cari Hesap\" bölümünü doldurunuz."));
    Doldur(f, "100");
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Son(), QStringLiteral("EKSİK BİLGİ !|Lütfen \"Gelir Hesabı\" bölümünü doldurunuz."));
    KodGir(f.aGelirKodu, "600 01");
    // A document currency whose rate was not found is not saved with local amounts of 0.
    f.aOrjinalDoviz->SetEditValue(Variant(1));
    f.aDovizCinsi->SetEditValue(Variant(USD));
    // The zero rate must be typed after the currency, because choosing USD brings the day's rate
    // of 30 into this field and would overwrite it.
    f.aDovizKuru->SetEditValue(Variant(0.0));
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Son(),
              QStringLiteral("DİKKAT !|Belge dövizinin kuru bulunamadı. Lütfen döviz kurunu giriniz."));
    // The rate is still 0 at this point, yet the message expected is the one about the amount: a
    // voucher without an amount is reported as such before its currency matters.
    f.aTutar->SetEditValue(Variant(Currency()));
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Son(), QStringLiteral("DİKKAT !|Bedelsiz Kayıt Yapılamaz Lütfen Tutar Giriniz."));
    EXPECT_EQ(f.IslemID, -1);
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")), QStringLiteral("0"));
}

// Cash collected or paid at or above the cash limit (8 000) is asked about; "Hayır" leaves it
// unsaved, "Evet" saves it, below the limit nothing is asked.
TEST_F(DekontEkrani, KasaLimitiniAsanNakitIslemSorulur) {
    // The limit is set by the test itself, so the boundary cases below do not depend on any stored
    // setting.
    Ayarlar().Degerler.insert(QStringLiteral("KASA_ISLEM_SINIRI"), Variant(Currency(8000)));
    // Each row pairs an amount with the answer given and the outcome expected. 8000 marks the
    // limit as inclusive: it is asked about. 7999.99 has "Hayır" laid ready on purpose: if a
    // question came, that answer would stop the save, so its being stored also proves that nothing
    // was asked.
    const struct {
        bool Tahsilat;
        const char* Tutar;
        Kitaplik::TMesajDugmesi Cevap;
        bool Sorulur, Kaydedilir;
    } durumlar[] = {
        {true, "10000", Kitaplik::dgHayir, true, false},   {true, "30000", Kitaplik::dgHayir, true, false},
        {true, "8000", Kitaplik::dgEvet, true, true},      {false, "10000", Kitaplik::dgHayir, true, false},
        {true, "7999.99", Kitaplik::dgHayir, false, true},
    };
    int no = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.Tutar);
        // Collection and payment are held through their common base, since the loop uses only
        // fields both have. The screen is made anew for each case, so IslemID starts at -1 and
        // tells whether this very case was stored.
        std::unique_ptr<TBazIslemGenel> f;
        if (d.Tahsilat)
            f = Dekont<TBazIslemGenel>("TBazIslemGenel_CariNakitTahsilat");
        else
            f = Dekont<TBazIslemGenel>("TBazIslemGenel_CariNakitOdeme");
        Doldur(*f, d.Tutar);
        KodGir(f->aKasaKodu, "K1");
        // Gives each case a document number of its own, KL-1 to KL-5, in place of the one the
        // screen proposes.
        f->aBelgeNo->SetEditValue(Variant(QStringLiteral("KL-%1").arg(++no)));
        // The check below searches all recorded messages joined together, so a question left from
        // the previous case would be found again and counted for this one.
        Mesaj.Mesajlar.clear();
        Mesaj.Cevaplar = {d.Cevap};
        f->KomutCalistir(kkKayit);
        EXPECT_EQ(
            Mesaj.Mesajlar.join(u'\n').contains(QStringLiteral("Kanuni zorunluluk gereği kasa işlemlerinde")),
            d.Sorulur)
            << Mesaj.Mesajlar.join(u'\n').toStdString();
        EXPECT_EQ(f->IslemID > 0, d.Kaydedilir) << Mesaj.Mesajlar.join(u'\n').toStdString();
    }
}

// With "a new record after saving" on, a stored voucher makes way for a new one; one the database
// refused (a rule of its own, here a trigger) is not cleared by it: what was typed stays to be
// mended, and the busy cursor ends.
TEST_F(DekontEkrani, AVoucherNotStoredStaysOnTheScreenWithANewRecordAfterSaving) {
    Ayarlar().Degerler.insert(QStringLiteral("KASA_ISLEM_SINIRI"), Variant(Currency(8000)));
    Ayarlar().Degerler.insert(QStringLiteral("KAYDET_YENI"), Variant(QStringLiteral("Evet")));
    // Stands in for the main window and only counts the command. The real command would clear the
    // screen; with this one the saved voucher keeps its ID, which is why f.IslemID can still be
    // read after the save.
    struct TYeniKayit final : OrtakIslemler::TEkranGecisArayuzu {
        int Sayi = 0;
        void YeniKayitKomutu() override { ++Sayi; }
    } yeniKayit;
    OrtakIslemler::EkranGecisleriAyarla(&yeniKayit);
    // Declared after yeniKayit, so it runs before that object is destroyed and the program never
    // holds a pointer to a dead counter. It also removes the setting when an ASSERT leaves the
    // test early.
    const auto geri = qScopeGuard([this] {
        OrtakIslemler::EkranGecisleriAyarla(nullptr);
        Ayarlar().Degerler.remove(QStringLiteral("KAYDET_YENI"));
    });
    const auto f_ = Dekont<TCariDekontu>("TBazIslemGenel_CariNakitTahsilat");
    TCariDekontu& f = *f_;
    Doldur(f, "10000");
    KodGir(f.aKasaKodu, "K1");
    Mesaj.Cevaplar = {Kitaplik::dgEvet};
    f.KomutCalistir(kkKayit);
    ASSERT_GT(f.IslemID, 0);
    EXPECT_EQ(yeniKayit.Sayi, 1);
    // The trigger rejects only the document number RET-1, so the refusal comes from the database
    // itself, after the screen's own checks have passed. That is the path where a save can look
    // finished to the screen although nothing was written.
    Calistir(Db(), {"CREATE EXCEPTION DEKONT_REDDI 'Bu belge numarası kullanılamaz.'",
                    "CREATE TRIGGER DEKONT_REDDI FOR ISLEMLISTE BEFORE INSERT AS BEGIN IF (NEW.BELGE_NO = "
                    "'RET-1') THEN EXCEPTION DEKONT_REDDI; END"});
    // The trigger goes first because it uses the exception, which the database will not drop while
    // something depends on it. Leaving either behind would break the next run on the shared
    // firm-year, where CREATE would find the name taken.
    const auto kaldir = qScopeGuard([this] {
        Calistir(Db(), {"DROP TRIGGER DEKONT_REDDI", "DROP EXCEPTION DEKONT_REDDI"});
    });
    const auto g_ = Dekont<TCariDekontu>("TBazIslemGenel_CariNakitTahsilat");
    TCariDekontu& g = *g_;
    Doldur(g, "9000");
    KodGir(g.aKasaKodu, "K1");
    g.aBelgeNo->SetEditValue(Variant(QStringLiteral("RET-1")));
    Mesaj.Mesajlar.clear();
    // 9000 lies above the limit of 8000, so the question is asked again and needs its "Evet".
    // Otherwise the save would end at the question and never reach the trigger.
    Mesaj.Cevaplar = {Kitaplik::dgEvet};
    g.KomutCalistir(kkKayit);
    EXPECT_EQ(g.IslemID, -1) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // The one header left is that of the first voucher. Together with the counter still at 1 it
    // shows that the failed save neither left a half-written voucher nor asked for a new record.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE")), QStringLiteral("1"));
    EXPECT_EQ(yeniKayit.Sayi, 1) << "a new record wiped the voucher the database refused: "
                                 << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_FALSE(Mesaj.KumSaatiAcik);
}

// Transfers 250 between two accounts: aCariKodu is debited and aCariKoduAlacakli credited. The
// same account on both sides is refused, since the two rows would cancel each other out, and
// changing only the second code is then enough to save.
TEST_F(DekontEkrani, VirmanAlanVeVerenHesapVeAyniHesapReddi) {
    TBazIslemGenel_CariVirman f;
    Doldur(f, "250");
    KodGir(f.aCariKoduAlacakli, "C1");
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Son(), QStringLiteral("KAYIT YAPILAMADI|Aynı Cari hesap arasında virman işlemi yapılamaz"));
    KodGir(f.aCariKoduAlacakli, "C2");
    f.KomutCalistir(kkKayit);
    ASSERT_GT(f.IslemID, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // COALESCE is needed because the debit row may have no KOD, and a null would turn its whole
    // joined text into null. Only the credit row carries the counter-account C2 there.
    EXPECT_EQ(Satirlar(Db(), QStringLiteral("SELECT CARI_KOD || '|' || BORC || '|' || ALACAK || '|' || "
                                            "COALESCE(KOD, '') FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                                 .arg(f.IslemID)),
              (QStringList{"C1|250.0000|0.0000|", "C2|0.0000|250.0000|C2"}));
}

// The free movement opens as its siblings do: filled for a new voucher, nothing asked.
TEST_F(DekontEkrani, SerbestHareketSormadanYeniFisleAcilir) {
    const auto f_ = Dekont<TCariDekontu>("TBazIslemGenel_CariHareketGirisi");
    TCariDekontu& f = *f_;
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty()) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // The date and other defaults of a new voucher must not count as the user's changes. Otherwise
    // the kkYeni below would ask about unsaved work on a voucher nobody has touched.
    EXPECT_FALSE(f.FrameKontrol1->GetModified());
    EXPECT_FALSE(Donusumler::VarMetin(f.aTarih->EditValue()).isEmpty());
    f.KomutCalistir(kkYeni);
    EXPECT_TRUE(Mesaj.Mesajlar.isEmpty()) << Mesaj.Mesajlar.join(u'\n').toStdString();
}

TEST_F(DekontEkrani, SerbestHareketTekSatirAlacak) {
    const auto f_ = Dekont<TCariDekontu>("TBazIslemGenel_CariHareketGirisi");
    TCariDekontu& f = *f_;
    Doldur(f, "40");
    // The movement type decides the side: with 1 the 40 is written as a credit. Unlike the other
    // vouchers this one writes a single row, with no counter-account to balance it.
    f.aHareketTipi->SetEditValue(Variant(1));
    f.KomutCalistir(kkKayit);
    ASSERT_GT(f.IslemID, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // The report currency is the setting's (USD when none), at its rate of the day.
    EXPECT_EQ(Satirlar_(f.IslemID), QStringList{"1|0.0000|0.0000|0.0000|40.0000|40.0000|1.3300"});
    f.KomutCalistir(kkYeni);
    // The side chosen for the last voucher must not carry over. A new one starts at 0, or the next
    // entry could be posted as a credit without the user noticing.
    EXPECT_EQ(Donusumler::VarTamsayiDef(f.aHareketTipi->EditValue()), 0);
}

// Opens the voucher the way another screen does, by name and with an account, instead of making it
// directly. The collection must then bring the account's balance, raised by an invoice, back to
// zero.
TEST_F(DekontEkrani, HesaptanAcilanNakitTahsilatFaturayiKapatir) {
    // YeniDekontAc and the lookup below know the screen only by its name, so its row has to be
    // registered before either is used.
    ModulKaydi::EkranSinifiEkle(Satir("TBazIslemGenel_CariNakitTahsilat"));
    QWidget calismaAlani;
    FrameEkraniAyarla(&calismaAlani);
    // A sales invoice of 100 on the account.
    Calistir(Db(),
             {"INSERT INTO ISLEMLISTE (ISLEM_ID, ISLEM_KODU, TARIH, CARI_KOD, TUTAR, BELGE_NO) VALUES "
              "(900001, 13, '2026-02-20', 'C1', 100, 'F-1')",
              "INSERT INTO ISLEMLER (ISLEM_ID, ISLEM_KODU, TABLO_KODU, TARIH, CARI_KOD, BORC, ALACAK) VALUES "
              "(900001, 13, 1, '2026-02-20', 'C1', 100, 0)"});
    // Names the default cash desk before the voucher is opened. The test never types a desk, only
    // leaves the field, so the name "Merkez Kasa" appears just when the new voucher took K1 from
    // this setting.
    Ayarlar().Degerler.insert(QStringLiteral("KASA_KOD"), Variant(QStringLiteral("K1")));
    FinansEkranlari::YeniDekontAc(QStringLiteral("TBazIslemGenel_CariNakitTahsilat"), QStringLiteral("C1"));
    auto* f = qobject_cast<TCariDekontu*>(
        FrameBul(ModulKaydi::EkranSinifiBul(QStringLiteral("TBazIslemGenel_CariNakitTahsilat"))));
    ASSERT_TRUE(f);
    // isHidden is asked and not isVisible, because the work area itself is never shown in this
    // test and a child of an unshown parent is never visible.
    EXPECT_FALSE(f->isHidden());
    EXPECT_EQ(f->parentWidget(), &calismaAlani) << "shown in the work area, not as a window of its own";
    EXPECT_EQ(f->aCariKodu->EditText(), QStringLiteral("C1"));
    EXPECT_EQ(f->aCariUnvani->Caption(), QStringLiteral("Deniz Ticaret"));
    f->aKasaKodu->OnExit(f->aKasaKodu);
    EXPECT_EQ(f->aKasaAdi->Caption(), QStringLiteral("Merkez Kasa"));
    f->aTarih->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
    f->aTutar->SetEditValue(Variant(Currency(100)));
    if (f->aBelgeNo->EditText().isEmpty()) f->aBelgeNo->SetEditValue(Variant(QStringLiteral("T-1")));
    f->KomutCalistir(kkKayit);
    ASSERT_GT(f->IslemID, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // A collection debits the cash desk and credits the account. Both rows carry C1 and K1, so
    // either side can be traced back to the other.
    EXPECT_EQ(Satirlar(Db(), QStringLiteral(
                                 "SELECT TABLO_KODU || '|' || CARI_KOD || '|' || KASA_KOD || '|' || BORC "
                                 "|| '|' || ALACAK FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                                 .arg(f->IslemID)),
              (QStringList{"2|C1|K1|100.0000|0.0000", "1|C1|K1|0.0000|100.0000"}));
    // The account's balance: the invoice and the collection meet at 0.
    EXPECT_EQ(Deger(Db(), QStringLiteral(
                              "SELECT (SUM(BORC) - SUM(ALACAK)) || '' FROM ISLEMLER WHERE CARI_KOD = 'C1' "
                              "AND TABLO_KODU = 1")),
              QStringLiteral("0.0000"));
    // The opened voucher is a child of the local work area. The frames are released and the work
    // area forgotten while that widget still exists, so no list or pointer outlives it.
    FrameleriSerbestBirak();
    FrameEkraniAyarla(nullptr);
}

// Records cash income with its VAT inside the total. Of 118 with a VAT of 18, the desk receives
// the full 118 while the income account gets the 100 that remains.
TEST_F(DekontEkrani, KasaGeliriKdvIcindeVeAyniAcilir) {
    const auto f_ = Dekont<TKasaKdvliDekont>("TBazIslemGenel_KasaGelir");
    TKasaKdvliDekont& f = *f_;
    EXPECT_FALSE(f.lgBazCari->Visible());
    f.aTarih->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
    KodGir(f.aKasaKodu, "K1");
    KodGir(f.aHesapKodu, "600 01");
    f.aTutar->SetEditValue(Variant(Currency(118)));
    // A VAT of 120 in a total of 118 would leave a net of -2, which is the case the first save
    // must refuse.
    f.aKDVTutari->SetEditValue(Variant(Currency(120)));
    if (f.aBelgeNo->EditText().isEmpty()) f.aBelgeNo->SetEditValue(Variant(QStringLiteral("KG-1")));
    // A VAT above the total would post the income on the wrong side.
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Son(), QStringLiteral("DİKKAT !|KDV Tutarı toplam tutardan büyük olamaz."));
    EXPECT_EQ(f.IslemID, -1);
    f.aKDVTutari->SetEditValue(Variant(Currency(18)));
    ASSERT_EQ(f.grAltToplamlar->rowCount(), 3);
    EXPECT_EQ(f.grAltToplamlar->item(0, 0)->text(), QStringLiteral("MATRAH"));
    EXPECT_EQ(f.grAltToplamlar->item(0, 3)->text(), QStringLiteral("100,00"));
    f.KomutCalistir(kkKayit);
    const int id = f.IslemID;
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(f.aAciklama->EditText(), QStringLiteral("Hizmet Geliri - Merkez Kasa"));
    // The VAT has no row of its own. It stands in the KDV_TUTAR column of the income row, so debit
    // and credit differ by it: 118 = 100 + 18. A check that compares only the two sides would not
    // balance for this kind.
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT TABLO_KODU || '|' || BORC || '|' || ALACAK || '|' || KDV_TUTAR "
                                      "FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                           .arg(id)),
        (QStringList{"2|118.0000|0.0000|0.0000", "7|0.0000|100.0000|18.0000"}));
    f.KomutCalistir(kkYeni);
    ASSERT_TRUE(f.Ac(id, false));
    EXPECT_EQ(Donusumler::VarParaDef(f.aKDVTutari->EditValue()), Currency(18));
    EXPECT_EQ(f.aHesapAdi->Caption(), QStringLiteral("Hizmet Geliri"));
    EXPECT_EQ(f.aKasaAdi->Caption(), QStringLiteral("Merkez Kasa"));
}

// Moves 75 between cash desks. aKasaKodu is the receiving desk and aKasaKoduAlacakli the paying
// one, which the description and the rows must both reflect: from "Şube Kasa" to "Merkez Kasa", K1
// debited and K2 credited.
TEST_F(DekontEkrani, KasaVirmaniAyniKasayaYapilmaz) {
    TBazIslemGenel_KasaVirman f;
    f.aTarih->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
    KodGir(f.aKasaKodu, "K1");
    KodGir(f.aKasaKoduAlacakli, "K1");
    f.aTutar->SetEditValue(Variant(Currency(75)));
    if (f.aBelgeNo->EditText().isEmpty()) f.aBelgeNo->SetEditValue(Variant(QStringLiteral("KV-1")));
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Son(), QStringLiteral("DİKKAT !|Aynı kasa hesapları arasında virman işlemi yapılamaz."));
    KodGir(f.aKasaKoduAlacakli, "K2");
    f.KomutCalistir(kkKayit);
    ASSERT_GT(f.IslemID, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(f.aAciklama->EditText(), QStringLiteral("Şube Kasa Hesabından Merkez Kasa Hesabına Aktarılan"));
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT KASA_KOD || '|' || BORC || '|' || ALACAK FROM ISLEMLER WHERE "
                                      "ISLEM_ID = %1 ORDER BY ID")
                           .arg(f.IslemID)),
        (QStringList{"K1|75.0000|0.0000", "K2|0.0000|75.0000"}));
}

// Sends a bank transfer of 1000 with a charge of 5. The expense account and its amount belong
// together: the first save has only the account and must be refused.
TEST_F(DekontEkrani, GidenHavaleMasrafiylaDortSatirVeAyniAcilir) {
    const auto f_ = Dekont<TBankaDekontu>("TBazIslemGenel_BankaGidenHavale");
    TBankaDekontu& f = *f_;
    Doldur(f, "1000");
    KodGir(f.aBankaKodu, "B1");
    EXPECT_FALSE(f.aBankaAdi->Caption().isEmpty());
    if (f.aBelgeNo->EditText().isEmpty()) f.aBelgeNo->SetEditValue(Variant(QStringLiteral("H-1")));
    KodGir(f.aGiderKodu, "780 01");
    // An expense account without a charge is refused.
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Son(), QStringLiteral("EKSİK BİLGİ !|Lütfen \"Gider Tutarı\" bölümünü doldurunuz."));
    f.aGiderTutari->SetEditValue(Variant(Currency(5)));
    ASSERT_EQ(f.grAltToplamlar->rowCount(), 2);
    EXPECT_EQ(f.grAltToplamlar->item(1, 0)->text(), QStringLiteral("MASRAF TUTAR"));
    f.KomutCalistir(kkKayit);
    const int id = f.IslemID;
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // The transfer and its charge leave the bank as two separate credits, 1000 and 5, each beside
    // its own debit. Both sides add up to 1005, and the account C1 is debited only with the 1000
    // it was sent.
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT TABLO_KODU || '|' || BANKA_KOD || '|' || BORC || '|' || ALACAK "
                                      "FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                           .arg(id)),
        (QStringList{"1|B1|1000.0000|0.0000", "5|B1|0.0000|1000.0000", "6|B1|5.0000|0.0000",
                     "5|B1|0.0000|5.0000"}));
    // The header amount stays 1000 without the charge, which is kept apart and written to both
    // TUTAR2 and TUTAR4.
    EXPECT_EQ(
        Deger(Db(), QStringLiteral("SELECT TUTAR || '|' || TUTAR2 || '|' || TUTAR4 FROM ISLEMLISTE WHERE "
                                   "ISLEM_ID = %1")
                        .arg(id)),
        QStringLiteral("1000.0000|5.0000|5.0000"));
    EXPECT_EQ(f.aAciklama->EditText(),
              QStringLiteral("Havale/EFT Deniz Ticaret - ") + f.aBankaAdi->Caption());
    f.KomutCalistir(kkYeni);
    ASSERT_TRUE(f.Ac(id, false));
    EXPECT_EQ(Donusumler::VarParaDef(f.aGiderTutari->EditValue()), Currency(5));
    EXPECT_EQ(f.aGiderAdi->Caption(), QStringLiteral("Banka Masrafı"));
    // Saved again as it was opened, it writes the same rows.
    f.KomutCalistir(kkKayit);
    // Still four rows and not eight: saving a stored voucher replaces its movement rows instead of
    // adding a second set.
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("4"));
}

// Transfers 300 between two banks. The receiving bank is stored in BANKA_KOD and the paying one in
// KOD, so the header alone tells the direction; the rows repeat it with B1 debited and B2
// credited.
TEST_F(DekontEkrani, BankaVirmaniGidenHesapKodaYazilir) {
    const auto f_ = Dekont<TBankaDekontu>("TBazIslemGenel_BankaVirman");
    TBankaDekontu& f = *f_;
    f.aTarih->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
    KodGir(f.aBankaKodu, "B1");
    f.aTutar->SetEditValue(Variant(Currency(300)));
    if (f.aBelgeNo->EditText().isEmpty()) f.aBelgeNo->SetEditValue(Variant(QStringLiteral("BV-1")));
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Son(),
              QStringLiteral("EKSİK BİLGİ !|Lütfen \"Çıkış Yapılan Banka Hesabı\" bölümünü doldurunuz."));
    KodGir(f.aBankaCikis, "B2");
    f.KomutCalistir(kkKayit);
    ASSERT_GT(f.IslemID, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT BANKA_KOD || '|' || KOD FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                              .arg(f.IslemID)),
              QStringLiteral("B1|B2"));
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT BANKA_KOD || '|' || BORC || '|' || ALACAK FROM ISLEMLER WHERE "
                                      "ISLEM_ID = %1 ORDER BY ID")
                           .arg(f.IslemID)),
        (QStringList{"B1|300.0000|0.0000", "B2|0.0000|300.0000"}));
}

// Pays 1000 with a stamp tax of 10 and a late charge of 25 from the cash desk. Each part gets its
// own debit row, while the desk is credited once with the sum, 1000 + 10 + 25 = 1035.
TEST_F(DekontEkrani, VergiOdemesiKasadanDortSatirVeAyniAcilir) {
    const auto f_ = Dekont<TVergiBenzeriOdeme>("TBazIslemGenel_VergiBenzeriOdemeKasa");
    TVergiBenzeriOdeme& f = *f_;
    f.aTarih->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
    KodGir(f.aKasaKodu, "K1");
    f.aTutar->SetEditValue(Variant(Currency(1000)));
    f.aDamgaVergisi->SetEditValue(Variant(Currency(10)));
    f.aGecikmeZammi->SetEditValue(Variant(Currency(25)));
    if (f.aBelgeNo->EditText().isEmpty()) f.aBelgeNo->SetEditValue(Variant(QStringLiteral("V-1")));
    // The stamp tax of 10 is filled in, but there is no expense account to post it to, so this
    // save must fail.
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Son(), QStringLiteral("DİKKAT !|Damga vergisi girildiyse gider kodu girmelisiniz."));
    KodGir(f.aGiderKodu, "780 01");
    ASSERT_EQ(f.grAltToplamlar->rowCount(), 3);
    f.KomutCalistir(kkKayit);
    const int id = f.IslemID;
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT TABLO_KODU || '|' || BORC || '|' || ALACAK FROM ISLEMLER WHERE "
                                      "ISLEM_ID = %1 ORDER BY ID")
                           .arg(id)),
        (QStringList{"32|1000.0000|0.0000", "6|10.0000|0.0000", "36|25.0000|0.0000", "2|0.0000|1035.0000"}));
    // The header carries the full 1035 paid, unlike the bank transfer, whose header leaves the
    // charge out. On opening, the parts must therefore be found again separately, as the late
    // charge of 25 is below.
    EXPECT_EQ(
        Deger(Db(),
              QStringLiteral("SELECT TUTAR || '|' || KOD2 FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
        QStringLiteral("1035.0000|1"));
    f.KomutCalistir(kkYeni);
    ASSERT_TRUE(f.Ac(id, false));
    EXPECT_EQ(Donusumler::VarParaDef(f.aGecikmeZammi->EditValue()), Currency(25));
    EXPECT_EQ(f.aGiderAdi->Caption(), QStringLiteral("Banka Masrafı"));
}

// The use of a loan has a plan in another table that hangs on the voucher's ID. Both must go
// together or stay together, depending on the answer to the question.
TEST_F(DekontEkrani, KrediKullanimiSilinincePlaniDaGider) {
    const auto f_ = Dekont<TBankaDekontu>("TBazIslemGenel_BankaKredi");
    TBankaDekontu& f = *f_;
    f.aTarih->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
    KodGir(f.aBankaKodu, "B1");
    KodGir(f.aBankaCikis, "B2");
    f.aTutar->SetEditValue(Variant(Currency(5000)));
    if (f.aBelgeNo->EditText().isEmpty()) f.aBelgeNo->SetEditValue(Variant(QStringLiteral("K-1")));
    f.KomutCalistir(kkKayit);
    const int id = f.IslemID;
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // The plan is written by hand with only the link to the voucher. The table is emptied first
    // because SetUp does not do it, and the counts below run over the whole table.
    Calistir(Db(), {QStringLiteral("DELETE FROM BANKA_KREDI"),
                    QStringLiteral("INSERT INTO BANKA_KREDI (KREDI_KUL_ISLEM_ID) VALUES (%1)").arg(id)});
    const auto plan = [&] { return Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM BANKA_KREDI")); };
    Mesaj.Cevaplar = {Kitaplik::dgHayir};
    f.KomutCalistir(kkSil);
    EXPECT_EQ(plan(), QStringLiteral("1")) << "not confirmed: both stay";
    // After "Hayır" the screen must still hold the stored voucher, so that the second attempt
    // deletes this one.
    EXPECT_EQ(f.IslemID, id);
    Mesaj.Cevaplar = {Kitaplik::dgEvet};
    f.KomutCalistir(kkSil);
    EXPECT_EQ(plan(), QStringLiteral("0"));
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLISTE WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("0"));
}

TEST_F(DekontEkrani, TaksitFormuEksikAlaniSoylerKaydederVeSiler) {
    // This form is one shared object, used by another test as well. Yukle(-1) puts it on a new
    // instalment, whatever was last shown in it.
    TTaksit_Detay_Sanal& f = *Taksit_Detay_SanalOrnegi();
    f.Yukle(-1);
    EXPECT_FALSE(f.findChild<QPushButton*>(QStringLiteral("btnSil"))->isEnabled()) << "nothing to delete yet";
    KodGir(f.aCariKodu, "C1");
    EXPECT_EQ(f.aUnvan->Caption(), QStringLiteral("Deniz Ticaret"));
    f.Editor(QStringLiteral("aTaksitTutari"))->SetEditValue(Variant(Currency(250)));
    f.Editor(QStringLiteral("aTaksitTarihi"))->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 4, 1)));
    // The instalment number is the one thing left out. The save must store nothing and its message
    // must name that field, so the user knows what to fill in.
    f.KaydetBasildi();
    EXPECT_EQ(f.IslemID, -1);
    ASSERT_FALSE(Mesaj.Mesajlar.isEmpty());
    EXPECT_TRUE(Son().contains(QStringLiteral("Taksit No"))) << Son().toStdString();
    f.Editor(QStringLiteral("aTaksitNo"))->SetEditValue(Variant(QStringLiteral("1")));
    f.KaydetBasildi();
    const int id = f.IslemID;
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // Planning an instalment writes a debit and a credit of the same 250. Neither row has the
    // table code 1 under which the account's balance was summed above.
    EXPECT_EQ(
        Satirlar(Db(), QStringLiteral("SELECT TABLO_KODU || '|' || BORC || '|' || ALACAK || '|' || TRIM(KOD) "
                                      "FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                           .arg(id)),
        (QStringList{"33|250.0000|0.0000|0", "0|0.0000|250.0000|0"}));
    // Opened again it shows what was saved; deleted after the question, nothing is left.
    f.Yukle(id);
    EXPECT_EQ(f.Editor(QStringLiteral("aTaksitNo"))->EditText(), QStringLiteral("1"));
    EXPECT_EQ(Donusumler::VarParaDef(f.Editor(QStringLiteral("aTaksitTutari"))->EditValue()), Currency(250));
    Mesaj.Cevaplar = {Kitaplik::dgEvet};
    EXPECT_TRUE(f.Sil());
    EXPECT_EQ(Deger(Db(), QStringLiteral("SELECT COUNT(*) FROM ISLEMLER WHERE ISLEM_ID = %1").arg(id)),
              QStringLiteral("0"));
}

// An instalment chosen after its due date keeps that date (and the description made of it): a
// due date before the voucher's date is not put back to the voucher's date.
TEST_F(DekontEkrani, GecmisVadeliTaksitKendiVadesiniKorur) {
    const auto f_ = Dekont<TTaksitTahsilati>("TBazIslemGenel_TaksitTahsilatiKasa");
    TTaksitTahsilati& f = *f_;
    f.aTarih->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
    KodGir(f.aCariKodu, "C1");
    f.aVadesi->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 2, 20)));
    EXPECT_EQ(f.Girdi().Vade, DateTimeUtils::EncodeDate(2026, 2, 20));
    // The day count follows the due date and may go below zero: from 1 March 2026 back to 20
    // February is -9 days.
    EXPECT_EQ(Donusumler::VarParaDef(f.aVadeGunSayisi->EditValue()), Currency(-9));
    // The description is made from the input as it stands on the screen, with no save needed, and
    // it names the due date and not the voucher's date.
    EXPECT_EQ(Dekontlar::OtomatikAciklama(f.Girdi()),
              QStringLiteral("20.02.2026 Tarihli Taksit Tahsilatı Deniz Ticaret"));
    // The date itself still sets the due date from the days.
    f.aVadeGunSayisi->SetEditValue(Variant(Currency(5)));
    // In the other direction 5 days after 1 March give 6 March, so the later of the two entries
    // decides the due date.
    EXPECT_EQ(f.Girdi().Vade, DateTimeUtils::EncodeDate(2026, 3, 6));
}

// Links two screens: an instalment planned on the form is picked, collected, collected again
// unchanged and finally released by deleting the collection. Its paid state must follow the
// voucher at each step.
TEST_F(DekontEkrani, TaksitTahsilatiSecilenTaksitiOdenmisYaparSilinceGeriAcar) {
    TTaksit_Detay_Sanal& form = *Taksit_Detay_SanalOrnegi();
    form.Yukle(-1);
    KodGir(form.aCariKodu, "C1");
    form.Editor(QStringLiteral("aTaksitNo"))->SetEditValue(Variant(QStringLiteral("3")));
    form.Editor(QStringLiteral("aTaksitTutari"))->SetEditValue(Variant(Currency(120)));
    form.Editor(QStringLiteral("aTaksitTarihi"))
        ->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 20)));
    form.KaydetBasildi();
    const int taksit = form.IslemID;
    ASSERT_GT(taksit, 0);

    // The picker's list reads the firm-year of this fixture for the test's length. The picker is
    // the program's one and reads through the connection it was first made on for as long as it
    // lives: a connection to the same firm-year that lasts as long, not the case's own.
    static const std::unique_ptr<fb::Database> surekli = [] {
        std::unique_ptr<fb::Database> db = TestSupport::databaseFor(OrtakVeritabaniYolu());
        db->Open();
        return db;
    }();
    // Redirects the designs' default database for this test and puts it back in its destructor, so
    // that an ASSERT leaving the test early does not leave other screens reading this firm-year.
    struct TVarsayilan {
        explicit TVarsayilan(fb::Database* Db) { KartTest::TKartOrtami::Tasarim->SetDefaultDatabase(Db); }
        ~TVarsayilan() {
            KartTest::TKartOrtami::Tasarim->SetDefaultDatabase(KartTest::TKartOrtami::Db.get());
        }
    } varsayilan(surekli.get());
    const auto f_ = Dekont<TTaksitTahsilati>("TBazIslemGenel_TaksitTahsilatiKasa");
    TTaksitTahsilati& f = *f_;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TAKSİT TAHSİLATI (KASADAN)"));
    EXPECT_FALSE(f.lgBazBanka->Visible());
    // Without an account there is nothing to pick from.
    f.TaksitSec();
    EXPECT_EQ(Son(), QStringLiteral("Eksik Bilgi|Lütfen Cari Hesabı Seçiniz"));
    f.aTarih->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
    KodGir(f.aCariKodu, "C1");
    KodGir(f.aKasaKodu, "K1");
    // The picker lists the account's open instalment; choosing it brings its amount and due date.
    TTaksit_ListeHizli_Sanal* liste = Taksit_ListeHizli_SanalOrnegi();
    // -1 tells a picker that never opened from one that opened empty, which would give 0.
    int listede = -1;
    // TaksitSec returns only after the picker is done with, so the choice has to be made from a
    // timer while it waits. The function posts itself again every 10 ms until the list is visible,
    // then takes the row. It holds itself and listede by reference, so both must live until the
    // choice is made.
    std::function<void()> sec = [&] {
        if (!liste->isVisible()) return QTimer::singleShot(10, sec);
        // Counted before choosing, while the list is surely still open and filled.
        listede = liste->Grid()->RecordCount();
        liste->Sec();
    };
    QTimer::singleShot(10, sec);
    f.TaksitSec();
    EXPECT_EQ(listede, 1);
    // The field holds the record ID of the instalment and not its number, which is 3. Later checks
    // and the paid mark work with this ID.
    EXPECT_EQ(f.aTaksitSeciniz->EditText(), QString::number(taksit));
    EXPECT_EQ(Donusumler::VarParaDef(f.aTutar->EditValue()), Currency(120));
    // The amount belongs to the instalment, so it is locked once one is chosen. Otherwise an
    // instalment could be marked paid by a different sum.
    EXPECT_TRUE(f.aTutar->ReadOnly());
    if (const QString klasor = qEnvironmentVariable("KAVLOR_SCREENSHOT_DIR"); !klasor.isEmpty()) {
        f.resize(1100, 640);
        f.show();
        QApplication::processEvents();
        f.grab().save(klasor + QStringLiteral("/TaksitTahsilati.png"));
        form.Yukle(taksit);
        form.show();
        QApplication::processEvents();
        form.grab().save(klasor + QStringLiteral("/TaksitDetay.png"));
        form.hide();
    }
    // A typed text that names no open instalment of the account is refused.
    f.aTaksitSeciniz->SetEditValue(Variant(QStringLiteral("12a")));
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(f.IslemID, -1);
    EXPECT_TRUE(Son().contains(QStringLiteral("Taksit Kayıt No"))) << Son().toStdString();
    f.aTaksitSeciniz->SetEditValue(Variant(QString::number(taksit)));
    f.KomutCalistir(kkKayit);
    const int id = f.IslemID;
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_TRUE(Taksitler::OdendiMi(Db(), taksit));
    EXPECT_EQ(f.aAciklama->EditText(), QStringLiteral("20.03.2026 Tarihli Taksit Tahsilatı Deniz Ticaret"));
    // The desk is debited and the account credited with 120. With no document currency that column
    // repeats 120, and the report amount is 120 / 30 = 4.
    EXPECT_EQ(Satirlar_(id), (QStringList{"2|120.0000|120.0000|4.0000|0.0000|0.0000|0.0000",
                                          "1|0.0000|0.0000|0.0000|120.0000|120.0000|4.0000"}));
    // The form shows it paid; saved again, the voucher keeps it paid.
    form.Yukle(taksit);
    EXPECT_EQ(Donusumler::VarTamsayiDef(form.Editor(QStringLiteral("aTaksitDurumu"))->EditValue()), 1);
    ASSERT_TRUE(f.Ac(id, false));
    EXPECT_EQ(f.aTaksitSeciniz->EditText(), QString::number(taksit));
    // The instalment already counts as paid, but by this same voucher. A save that accepts only
    // open instalments without making that exception would refuse the voucher its own.
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(f.IslemID, id) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_TRUE(Taksitler::OdendiMi(Db(), taksit));
    Mesaj.Cevaplar = {Kitaplik::dgEvet};
    f.KomutCalistir(kkSil);
    EXPECT_FALSE(Taksitler::OdendiMi(Db(), taksit));
    // The picker is filled again for the account, because it still shows the list from before the
    // payment. The instalment must be on offer once more.
    liste->Doldur(QStringLiteral("C1"));
    EXPECT_EQ(liste->Grid()->RecordCount(), 1);
}

// Enters a bank transfer on the quick slip and opens it on the ordinary transfer voucher. Both
// screens must write the same header and rows, so a voucher can be corrected on either without
// changing its meaning.
TEST_F(DekontEkrani, BankaFisiVirmaniBankaVirmanindaAyniAcilirVeAyniKaydedilir) {
    TBanka_Fisi_Sanal& d = *Banka_Fisi_SanalOrnegi();
    d.IslemYapilanBanka = QStringLiteral("B1");
    d.Hazirla();
    EXPECT_EQ(d.Baslik->text(), QStringLiteral("BANKA NAKİT YATIRILAN"));
    EXPECT_EQ(d.aBankaKodu->EditText(), QStringLiteral("B1"));
    EXPECT_FALSE(d.aBankaKodu->isEnabled()) << "the statement's account is fixed";
    // Seen from the paying side the statement's account moves to the paying field.
    d.Editor(QStringLiteral("aIslemTipi"))->SetEditValue(Variant(7));
    EXPECT_EQ(d.aBankaCikis->EditText(), QStringLiteral("B1"));
    EXPECT_TRUE(d.aBankaKodu->isEnabled());
    EXPECT_TRUE(d.aBankaKodu->EditText().isEmpty());
    d.Editor(QStringLiteral("aIslemTipi"))->SetEditValue(Variant(6));
    EXPECT_EQ(d.Baslik->text(), QStringLiteral("BANKA HESAPLAR ARASI VİRMAN"));
    KodGir(d.aBankaCikis, "B1");
    d.Editor(QStringLiteral("aTarih"))->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
    d.Editor(QStringLiteral("aBelgeNo"))->SetEditValue(Variant(QStringLiteral("BF-1")));
    d.Editor(QStringLiteral("aTutar"))->SetEditValue(Variant(Currency(1000)));
    // With B1 on both sides the slip is refused. FisiKaydet reports this by its result, and the
    // entries stay, so only the paying bank is changed afterwards.
    EXPECT_FALSE(d.FisiKaydet());
    EXPECT_EQ(Son(), QStringLiteral("DİKKAT !|Aynı banka hesabı arasında virman işlemi yapılamaz."));
    KodGir(d.aBankaCikis, "B2");
    EXPECT_EQ(d.Editor(QStringLiteral("aAciklama"))->EditText(),
              QStringLiteral("Banka Virman Ziraat >> Vakıf"));
    KodGir(d.aMasrafKodu, "780 01");
    d.Editor(QStringLiteral("aMasrafTutari"))->SetEditValue(Variant(Currency(5)));
    if (const QString klasor = qEnvironmentVariable("KAVLOR_SCREENSHOT_DIR"); !klasor.isEmpty()) {
        d.show();
        QApplication::processEvents();
        d.grab().save(klasor + QStringLiteral("/BankaFisi.png"));
        d.hide();
    }
    ASSERT_TRUE(d.FisiKaydet()) << Mesaj.Mesajlar.join(u'\n').toStdString();
    const int id = d.IslemID;
    EXPECT_EQ(id, -1) << "ready for the next entry";
    // A successful save resets the slip's ID to -1, so the stored ID has to be read from the
    // table. The greatest one is this slip because SetUp emptied ISLEMLISTE. With nothing stored
    // the empty result turns into 0 and the ASSERT stops the test.
    const int kayitli =
        Deger(Db(), QStringLiteral("SELECT MAX(ISLEM_ID) FROM ISLEMLISTE WHERE ISLEM_KODU = 9")).toInt();
    ASSERT_GT(kayitli, 0);
    const QStringList satirlar = Satirlar_(kayitli);
    EXPECT_EQ(satirlar.size(), 4);
    const auto baslik = [&] {
        return Deger(
            Db(), QStringLiteral("SELECT BANKA_KOD || '|' || KOD || '|' || TUTAR || '|' || TUTAR2 || '|' || "
                                 "DOVIZ_TUTAR || '|' || RAPOR_DOVIZ_TUTAR || '|' || ORJINAL_TUTAR || '|' || "
                                 "GELIR_GIDER_KOD FROM ISLEMLISTE WHERE ISLEM_ID = %1")
                      .arg(kayitli));
    };
    const QString once = baslik();
    // The charge of 5 is kept beside the 1000 and not added to it. With no foreign currency chosen
    // DOVIZ_TUTAR and ORJINAL_TUTAR repeat 1000, and the report amount is 1000 / 30 = 33.33.
    EXPECT_EQ(once, QStringLiteral("B1|B2|1000.0000|5.0000|1000.0000|33.3300|1000.0000|780 01"));
    // Opened on the bank transfer voucher it shows the same and saves back the same rows.
    const auto v_ = Dekont<TBankaDekontu>("TBazIslemGenel_BankaVirman");
    TBankaDekontu& v = *v_;
    ASSERT_TRUE(v.Ac(kayitli, false));
    EXPECT_EQ(v.aBankaKodu->EditText(), QStringLiteral("B1"));
    EXPECT_EQ(v.aBankaCikis->EditText(), QStringLiteral("B2"));
    EXPECT_EQ(Donusumler::VarParaDef(v.aTutar->EditValue()), Currency(1000));
    EXPECT_EQ(Donusumler::VarParaDef(v.aGiderTutari->EditValue()), Currency(5));
    v.KomutCalistir(kkKayit);
    EXPECT_EQ(v.IslemID, kayitli) << Mesaj.Mesajlar.join(u'\n').toStdString();
    // The rows are compared with those the slip wrote and not with fixed texts, so the two screens
    // are held to each other: a rounding or ordering difference in either one fails.
    EXPECT_EQ(Satirlar_(kayitli), satirlar);
    EXPECT_EQ(baslik(), once);
}

// Writes a receipt that debits an expense account and credits the current account. The two saves
// that come first lack the account and then the expense account, and each must name what is
// missing.
TEST_F(DekontEkrani, TahsilatMakbuzuTutariVeTaraflariYazarVeAyniAcilir) {
    TTahsilat_Makbuzu f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("TAHSİLAT MAKBUZU"));
    f.aTarih->SetEditValue(Variant(DateTimeUtils::EncodeDate(2026, 3, 1)));
    f.aTutar->SetEditValue(Variant(Currency(75)));
    // Without an account nothing is written.
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(f.IslemID, -1);
    EXPECT_TRUE(Son().contains(QStringLiteral("Cari Hesap"))) << Son().toStdString();
    KodGir(f.aCariKodu, "C1");
    if (f.aBelgeNo->EditText().isEmpty()) f.aBelgeNo->SetEditValue(Variant(QStringLiteral("TM-1")));
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(f.IslemID, -1);
    EXPECT_TRUE(Son().contains(QStringLiteral("Gider Hesabı"))) << Son().toStdString();
    KodGir(f.aGiderKodu, "780 01");
    f.KomutCalistir(kkKayit);
    const int id = f.IslemID;
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();
    EXPECT_EQ(Satirlar(Db(), QStringLiteral(
                                 "SELECT ISLEM_KODU || '|' || TABLO_KODU || '|' || BORC || '|' || ALACAK "
                                 "|| '|' || GELIR_GIDER_KOD FROM ISLEMLER WHERE ISLEM_ID = %1 ORDER BY ID")
                                 .arg(id)),
              (QStringList{"126|6|75.0000|0.0000|780 01", "126|1|0.0000|75.0000|780 01"}));
    EXPECT_EQ(f.aAciklama->EditText(), QStringLiteral("Tahsilat Makbuzu - Deniz Ticaret"));
    // A second screen opens the voucher, so nothing left on the first one can pass for loaded
    // data.
    TTahsilat_Makbuzu yine;
    ASSERT_TRUE(yine.Ac(id, false));
    EXPECT_EQ(yine.aCariKodu->EditText(), QStringLiteral("C1"));
    EXPECT_EQ(yine.aGiderAdi->Caption(), QStringLiteral("Banka Masrafı"));
    EXPECT_EQ(Donusumler::VarParaDef(yine.aTutar->EditValue()), Currency(75));
}

// A user who may print the voucher but not save it prints a new voucher, and a stored one changed
// on the screen, by each route a print comes: the voucher's own command, its button and key, and
// the main window's command through the screen's component. Nothing is stored; the print says why.
TEST_F(DekontEkrani, OnlyThePrintRightPrintingANewOrChangedVoucherStoresNothing) {
    const auto f_ = Dekont<TCariDekontu>("TBazIslemGenel_CariBorcDekontu");
    TCariDekontu& f = *f_;
    Doldur(f, "100");
    KodGir(f.aGelirKodu, "600 01");
    // Saved before any rights are loaded. Once the restricted user is set up below, this voucher
    // could no longer be stored and there would be no saved one to change.
    f.KomutCalistir(kkKayit);
    const int id = f.IslemID;
    ASSERT_GT(id, 0) << Mesaj.Mesajlar.join(u'\n').toStdString();

    // The vouchers' rights are defined by the finance wing's screens.
    CerceveModulunuKaydet();
    FinansModulunuKaydet();
    ModulKaydi::YetkileriTanit();
    YetkiKontrol::YetkiBilgileriniTemizle();
    YetkiKontrol::YetkiBilgisiEkle(YetkiKontrol::YetkiModulKodu(YetkiKontrol::mdCari), 58, false, true, false,
                                   false, true, false, {});
    YetkiKontrol::YetkilerYuklendiAyarla(true);
    // Rights are kept for the whole program, so they are cleared and marked as not loaded even
    // when an ASSERT ends the test. Other tests would otherwise run as this restricted user.
    const TScopeGuard yetkiler([] {
        YetkiKontrol::YetkiBilgileriniTemizle();
        YetkiKontrol::YetkilerYuklendiAyarla(false);
    });
    // Makes sure the user really has the print right. Without it each print would be refused for
    // that reason, and the test would prove nothing about the saving.
    ASSERT_TRUE(YetkiKontrol::EkranKomutYetkileri(QStringLiteral("TBazIslemGenel_CariBorcDekontu"))
                    .contains(YetkiKontrol::ytYazdir));
    // Condenses the stored state into one text: headers, greatest amount, movement rows and log
    // entries. A stray save of the new voucher would raise the counts and the 100 to 300; one of
    // the changed voucher would raise the 100 to 250.
    const QString stored =
        QStringLiteral("SELECT COUNT(*) || '|' || MAX(TUTAR) || '|' || (SELECT COUNT(*) FROM "
                       "ISLEMLER) || '|' || (SELECT COUNT(*) FROM LOG) FROM ISLEMLISTE");
    const QString before = Deger(Db(), stored);
    ASSERT_EQ(before.section(u'|', 0, 1), QStringLiteral("1|100.0000"));

    const auto yeni_ = Dekont<TCariDekontu>("TBazIslemGenel_CariBorcDekontu");
    TCariDekontu& yeni = *yeni_;
    Doldur(yeni, "300");
    KodGir(yeni.aGelirKodu, "600 01");
    f.aTutar->SetEditValue(Variant(Currency(250)));
    ASSERT_TRUE(f.FormKontrol()->Degistirildi());
    // The two screens get different warnings: one was never stored, the other was stored and then
    // changed. The second can be helped by saving, so only its text says so.
    const struct {
        TCariDekontu* Ekran;
        const char* Uyari;
    } ekranlar[] = {{&yeni, "DİKKAT !|KAYIT EDİLMEMİŞ! Yazdırma işlemi yapamazsınız."},
                    {&f, "DİKKAT !|DEĞİŞTİRİLMİŞ KAYIT! Yazdırma işlemi yapamazsınız. Önce Kayıt Ediniz."}};
    for (const auto& e : ekranlar) {
        TCariDekontu& x = *e.Ekran;
        x.show();
        // Each route enters at a different point, and a route that skipped the common check would
        // try to save before printing. Button and action are found by their object names, so
        // renaming either on the screen breaks this test.
        const std::pair<const char*, std::function<void()>> yollar[] = {
            {"command", [&] { x.KomutCalistir(kkYazdir); }},
            {"button", [&] { x.findChild<QPushButton*>(QStringLiteral("btnYazdir"))->click(); }},
            {"key", [&] { x.findChild<QAction*>(QStringLiteral("actYazdir"))->trigger(); }},
            {"main window", [&] { x.FrameKontrol1->KomutCalistir(fkYazdir); }},
        };
        for (const auto& [yol, yazdir] : yollar) {
            SCOPED_TRACE(yol);
            Mesaj.Mesajlar.clear();
            yazdir();
            // Exactly one message is allowed. An attempt to save on the way would add its own
            // refusal to the list, or change the stored state compared next.
            EXPECT_EQ(Mesaj.Mesajlar, QStringList{QString::fromUtf8(e.Uyari)});
            EXPECT_EQ(Deger(Db(), stored), before);
        }
        x.hide();
    }
    // Nor by the save itself.
    Mesaj.Mesajlar.clear();
    yeni.KomutCalistir(kkKayit);
    f.KomutCalistir(kkKayit);
    EXPECT_EQ(Deger(Db(), stored), before);
    // One refusal from each of the two screens: a save without the right is told to the user and
    // does not end silently.
    EXPECT_EQ(Mesaj.Mesajlar.size(), 2) << Mesaj.Mesajlar.join(u'\n').toStdString();
}

// Every voucher row goes by its own name for its rights, the instalment collections as much as
// the vouchers declared by their kind.
TEST_F(DekontEkrani, HerDekontSatiriYetkisiniKendiAdiylaArar) {
    // Walks the same five tables that Satir searches, so a voucher added to one of them is checked
    // without touching this test.
    for (std::span<const TFrameSinifi> s : {CariDekontlari(), KasaDekontlari(), BankaDekontlari(),
                                            VergiBenzeriOdemeler(), TaksitTahsilatlari()})
        for (const TFrameSinifi& e : s) {
            SCOPED_TRACE(e.SinifAdi.toStdString());
            std::unique_ptr<QWidget> w(e.Olustur());
            auto* d = qobject_cast<TBazIslemGenel*>(w.get());
            ASSERT_TRUE(d);
            // Several rows are made from one class, as the debit note, the cash collection and the
            // free movement all are from TCariDekontu. The class name could not tell their rights
            // apart, so each screen must carry the name of its row.
            EXPECT_EQ(d->FormKontrol()->YetkiEkranAdi, e.SinifAdi);
            EXPECT_EQ(EkranAdi(d), e.SinifAdi);
        }
}
