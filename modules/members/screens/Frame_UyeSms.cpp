/*
 * Sends one text message to many association members and later shows what became of it. The member
 * grid is filled from the firm-year, a template is typed or picked, and preparing turns each
 * selected member with a usable phone number into a row of an outgoing grid. Sending reads those
 * rows back, so edits made there go out, and an accepted job is saved and appears on the reports
 * tab, from where its delivery report opens in a shared dialog. The account read when the screen
 * is shown is the one that sending and reporting use. Provider calls go through ArkaPlanda, which
 * keeps the window alive while the caller waits.
 */
#include "modules/members/screens/Frame_UyeSms.h"

#include "core/db/KitaplikFinans.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "modules/members/UyeListesi.h"
#include "platform/types/FormatSettings.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/cxGridUtils.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QThread>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <thread>

using namespace UyeEkranlari;

namespace {

constexpr const char* kEkran = "Uye_SMSraporu";
// The notice titles: kDurum heads what the provider answered or how a call failed, kEksik heads
// input the user has yet to give.
const QString kDurum = QStringLiteral("DURUM");
const QString kEksik = QStringLiteral("EKSİK BİLGİ");

// This table is used three times: the constructor builds the member grid from it, Hazirla copies
// the fields named in it, and MesajlariHazirla offers each caption as the name to write in square
// brackets. Changing a caption therefore changes the placeholder too, and templates that use the
// old one, such as [ADI SOYADI] in the ready-made texts, no longer match it.
constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
    {.Alan = "ADI_SOYADI", .Baslik = u"ADI SOYADI", .Toplam = skCount, .ToplamBicimi = "0 Adet"},
    {"UY_UYE_NO", u"ÜYE NO", "String", true},
    {"UY_UYELIK_GRUBU", u"UYELIK GRUBU", "String", true},
    {"NC_TCKIMLIK", u"TC KIMLIK", "String", true},
    {"NC_ADI", u"ADI", "String", false},
    {"NC_SOYADI", u"SOYADI", "String", false},
    {"AD_TELCEP1", u"CEP TELEFONU", "String", true},
    {"AD_YERLESIM", u"YERLEŞİM YERİ", "String", true},
    {"AD_TELEV1", u"EV TELEFONU", "String", false},
    {"AD_TELFAKS1", u"FAKS NO", "String", false},
    {"AD_EMAIL", u"E-POSTA", "String", false},
    {"NC_DOGUM_TARIHI", u"DOĞUM TARİHİ", "Date", true},
    {"NC_EVLENME_TARIH", u"EVLENME TARİHİ", "Date", false},
    {"UY_OZELKOD1", u"ÖZEL KOD 1", "String", false},
    {"UY_OZELKOD2", u"ÖZEL KOD 2", "String", false},
    {"UY_OZELKOD3", u"ÖZEL KOD 3", "String", false},
    {"UY_OZELKOD4", u"ÖZEL KOD 4", "String", false},
    {"AD_MAHALLE", u"ADRES MAHALLE", "String", false},
    {"AD_ILCE", u"ADRES ILCE", "String", false},
    {"AD_IL", u"ADRSE IL", "String", false},
    {"NC_KAN_GRUBU", u"KAN GRUBU", "String", true},
    {.Alan = "BAKIYE",
     .Baslik = u"BAKIYE",
     .Tur = "Currency",
     .Bicim = kParaBicimi,
     .Toplam = skSum,
     .ToplamBicimi = kParaBicimi},
    {"ID", u"ID", "Integer", false},
};

// A column of codes shown by their texts.
template <QString (*Metin)(int)> void KodluSutun(TcxGridColumn* c) {
    // The record keeps the integer and just the shown text is swapped. An empty cell stays blank,
    // where a plain lookup would have to treat it as some code.
    c->OnGetDisplayText = [](TcxGridColumn* s, int r, QString& t) {
        const Variant v = s->GridView()->Value(r, s->Index());
        t = v.isNullOrEmpty() ? QString() : Metin(v.toInt());
    };
}

// The band's editors of the sending time: today in the regional short date ("dd.mm.yyyy": m is
// the month) in the editor's letters, now in hours and minutes.
void GunAlani(QDateEdit* d) {
    d->setDate(QDate::currentDate());
    // In Qt's format letters "mm" means minutes, so "dd.mm.yyyy" has to become "dd.MM.yyyy". The
    // replacement works on a temporary copy and leaves the regional setting as it was.
    d->setDisplayFormat(QString(FormatSettings().ShortDateFormat).replace(u'm', u'M'));
    d->setCalendarPopup(true);
}

void SaatAlani(QTimeEdit* t) {
    // The time set here includes seconds that the "HH:mm" format hides; Birlestir drops them when
    // the value is used.
    t->setTime(QTime::currentTime());
    t->setDisplayFormat(QStringLiteral("HH:mm"));
}

QWidget* SaatEtiketi(QWidget* Sahip) {
    // A factory for the filter band, named by two rows of its table, so the start and the end time
    // each get a label of their own.
    return new QLabel(QStringLiteral("Saat :"), Sahip);
}

QWidget* SablonIpucu(QWidget* Sahip) {
    return new QLabel(
        QStringLiteral("Sutun başlığını mesaj içinde köşeli parantez ile yazınız Örnek Sayın [ADI SOYADI] "),
        Sahip);
}

struct THazirMesaj {
    const char16_t* Ad;
    // A null text marks an entry whose message is put together when it is picked; an empty text
    // belongs to a blank dividing entry, and picking that leaves the message empty.
    const char16_t* Metin;
};
// The position in this array is tied to the combo box, which has one blank item in front: array
// entry 0 is combo index 1. Entries can be added or moved freely as long as both are read from
// here.
constexpr THazirMesaj kHazirMesajlar[] = {
    {u"Toplantı Bildirimi", u"SAYIN [ADI SOYADI] 00/00/2000 SAAT:13:00'DE DERNEK MERKEZİ ADRESİNDE YÖNETİM "
                            u"KURULU TOPLANTISI YAPILACAKTIR. BİLGİNİZE "},
    {u"Genel Kurul Bildirimi", u"SAYIN [ADI SOYADI] 00/00/2000 SAAT:13:00'DE DERNEK MERKEZİ ADRESİNDE "
                               u"5.OLAĞAN GENEL KURUL TOPLANTISI YAPILACAKTIR BİLGİNİZE"},
    {u"Düğün Bildirimi",
     u"AHMET OĞLU MEHMET İLE ALİ KIZI AYŞE'NİN DÜĞÜNLERİ 00/00/0000 TARİHİNDE SAAT 00:00-00:00 ARASINDA "
     u"ÇINAR DÜĞÜN SALONUNDA YAPILACAKTIR. TEŞRİFLERİNİZİ BEKLERİZ. İLETİŞİM: 0000 000 00 00"},
    {u"Cenaze Bildirim", u"HASAN OĞLU HÜSEYİN VEFAT ETMİŞTİR. CENAZESİ 00/00/0000 TARİHİNDE ÖĞLE NAMAZINI "
                         u"MÜTEAKİP MERKEZ CAMİİNDEN KALDIRILACAKTIR. İLETİŞİM: 0000 000 00 00"},
    {u"Nişan Bildirimi",
     u"AHMET OĞLU MEHMET İLE ALİ KIZI AYŞE'NİN NİŞANLARI 00/00/0000 TARİHİNDE SAAT 00:00-00:00 ARASINDA "
     u"ÇINAR DÜĞÜN SALONUNDA YAPILACAKTIR. TEŞRİFLERİNİZİ BEKLERİZ. İLETİŞİM: 0000 000 00 00"},
    {u"Kan İhtiyacı", u"Sayın [ADI SOYADI] DEVLET HASTANESİNDE YATAN HASTAMIZ AHMET YILMAZ İÇİN ACİL AB(+) "
                      u"KAN İHTİYACI VARDIR. İLETİŞİM: 0000 000 00 00"},
    {u"", u""},
    {u"Anneler Günü", u"Sayın [ADI SOYADI] ANNELER GÜNÜNÜZ KUTLU OLSUN"},
    {u"Babalar Günü", u"Sayın [ADI SOYADI] BABALAR GÜNÜNÜZ KUTLU OLSUN"},
    {u"Doğum Günü", u"Sayın [ADI SOYADI] DOĞUM GÜNÜNÜZ KUTLULAR SAĞLIKLI BİR ÖMÜR DİLERİZ."},
    {u"Evlilik Kutlama", u"Sayın [ADI SOYADI] EVLİLİK YILDÖNÜMÜNÜZ KUTLU OLSUN"},
    {u"Kandil", u"Sayın [ADI SOYADI] KANDİLİNİZ MÜBAREK OLSUN"},
    {u"Kurban Bayramı", u"Sayın [ADI SOYADI] HAYIRLI BAYRAMLAR DİLERİZ"},
    {u"Ramazan Bayramı", u"Sayın [ADI SOYADI] RAMAZAN BAYRAMINIZI KUTLAR NİCE BAYRAMLAR DİLERİZ"},
    {u"Öğretmenler Günü", u"Sayın [ADI SOYADI] TÜM ÖĞRETMENLERİMİZİN ÖĞRETMENLER GÜNÜNÜ KUTLARIZ."},
    {u"Yılbaşı", u"Sayın [ADI SOYADI] SAĞLIK BAŞARI VE MUTLU BİR YIL GEÇİRMENİZ DİLEĞİ İLE İYİ YILLAR."},
    {u"", u""},
    {u"Bakiye Mesajı", nullptr},
};
// clang-format on

// The cell as the message shows it: a date in the short date form, money as a plain number.
QString HucreMetni(const Variant& v, const QString& Tur) {
    // Empty gives empty text rather than a zero or a default date, so a member without a balance
    // is told apart from one whose balance is 0.
    if (v.isNullOrEmpty()) return QString();
    if (Tur == QLatin1String("Date")) return SysUtils::DateToStr(v.toDateTime());
    if (Tur == QLatin1String("Currency")) {
        // Four decimals are written and the idle ones cut: 1250.5 becomes "1250.5000" and then
        // "1250.5", while 100 becomes "100.0000", "100." and "100". No thousands separator is put
        // in.
        QString s = QString::number(v.toCurrency().toDouble(), 'f', 4);
        // The test for the point ends the loop once the point itself is cut; without it 100 would
        // go on shrinking to "1".
        while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
            s.chop(1);
        // The regional decimal sign goes in last because the loop above looks for a point. With a
        // decimal comma, 1250.5 is sent as "1250,5".
        return s.replace(u'.', QLocale().decimalPoint());
    }
    return v.toString();
}

TDateTime Birlestir(const QDate& d, const QTime& t) {
    // Rebuilding the time from hour and minute drops seconds and milliseconds, so 14:37:52 counts
    // as 14:37:00, which is what the editor shows.
    return TDateTime::fromQDateTime(QDateTime(d, QTime(t.hour(), t.minute())));
}

TSmsAyarlari FirmaAyarlari() {
    // When the firm's record can't be read, user code and password stay empty, and HesapVar then
    // reports that there is no account.
    TSmsAyarlari a;
    Kitaplik::TFirmaBilgileri f;
    if (Kitaplik::FirmaBilgileriOku(f)) {
        a.Hesap.KullaniciKodu = f.SMS_KULLANICI.trimmed();
        // The stored form of the password is not usable as it stands; it is opened here once, and
        // the result stays in the settings handed to the provider calls.
        a.Hesap.Sifre = Kitaplik::GizliDegerAc(f.SMS_SIFRE);
        a.Gonderici = f.SMS_GONDERICI;
    }
    // Address and certificate are filled in whether or not the firm's record was read, so a filled
    // address says nothing about there being an account.
    UyeSms::SaglayiciAdresiniOku();
    a.Hesap.Adres = UyeSms::SaglayiciAdresi();
    a.Hesap.CaDosyasi = UyeSms::SaglayiciSertifikasi();
    return a;
}

} // namespace

namespace UyeSmsEkrani {

// Runs Is on a second thread and returns only when it has ended, which is why callers can let it
// write to their local variables by reference. Is must not touch widgets, since those belong to
// the UI thread; callers collect their input before and show the result after.
void ArkaPlanda(const QString& Metin, const std::function<void(const std::atomic<bool>&)>& Is) {
    std::atomic<bool> iptal{false};
    // Off the UI thread, or without an application object, no dialog can be shown, so the work
    // runs right here. The cancel flag then stays false, and an exception reaches the caller
    // directly.
    if (!QApplication::instance() || QThread::currentThread() != QApplication::instance()->thread()) {
        Is(iptal);
        return;
    }
    std::atomic<bool> bitti{false};
    std::exception_ptr hata;
    std::thread t([&] {
        // An exception that left the thread function would end the whole program, so it is caught,
        // kept in hata and thrown again on the calling thread.
        try {
            Is(iptal);
        } catch (...) {
            hata = std::current_exception();
        }
        // Set after the catch block, so the waiting loop ends after a failure as well as after a
        // success.
        bitti = true;
    });
    // Equal limits of 0 and 0 give a busy bar without a percentage, as the length of the work
    // isn't known.
    QProgressDialog p(Metin, QStringLiteral("İptal"), 0, 0, QApplication::activeWindow());
    p.setObjectName(QStringLiteral("SmsIlerleme"));
    p.setWindowModality(Qt::ApplicationModal);
    // Work that ends within about 300 ms passes without a dialog flashing up.
    p.setMinimumDuration(300);
    // Handling events here keeps the window painted and the cancel button working. Cancelling just
    // raises the flag: the loop goes on until Is returns, so the work has to look at the flag
    // itself to stop early.
    while (!bitti) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (p.wasCanceled()) iptal = true;
        QThread::msleep(5);
    }
    // The join has to come before hata is read and before t goes out of scope, because destroying
    // a thread that is still joinable ends the program.
    t.join();
    p.reset();
    // Callers can wrap ArkaPlanda in an ordinary try block, as if the work had run in place.
    if (hata) std::rethrow_exception(hata);
}

} // namespace UyeSmsEkrani

// ---- the delivery report

TSMSDurumRaporu::TSMSDurumRaporu(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("SMSDurumRaporu"));
    setWindowTitle(QStringLiteral("SMS Durum Raporu"));
    auto* dikey = new QVBoxLayout(this);
    // The sent message's data, read only.
    using T = TSMSDurumRaporu;
    using MurvaExpress::fdYok;
    constexpr const char16_t* kBilgi = u"GÖNDERİLEN MESAJ BİLGİLERİ";
    // The table is static and shared by each instance of the dialog, so it names the editors by
    // pointers to members, and its lambdas get the dialog as an argument instead of capturing
    // this.
    static const MurvaExpress::TFiltreSatiri<T> kBilgiler[] = {
        {.Uye = &T::aMesajID,
         .Grup = kBilgi,
         .Baslik = u"Mesaj ID :",
         .Ad = "aMesajID",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aMesajID->setReadOnly(true); }},
        {.Uye = &T::aGonderimTarihi,
         .Grup = kBilgi,
         .Baslik = u"Gönderim Tarihi :",
         .Ad = "aGonderimTarihi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aGonderimTarihi->setReadOnly(true); }},
        {.Uye = &T::aGonderimZamani,
         .Grup = kBilgi,
         .Baslik = u"Gönderim Zamanı",
         .Ad = "aGonderimZamani",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aGonderimZamani->setReadOnly(true); }},
    };
    MurvaExpress::TFiltreBandi(this, dikey)
        .Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kBilgiler), this);
    auto* ornek = new QGroupBox(QStringLiteral("ÖRNEK MESAJ"), this);
    auto* ol = new QVBoxLayout(ornek);
    aOrnekMesaj = new QPlainTextEdit(this);
    aOrnekMesaj->setObjectName(QStringLiteral("aOrnekMesaj"));
    aOrnekMesaj->setReadOnly(true);
    aOrnekMesaj->setMaximumHeight(70);
    ol->addWidget(aOrnekMesaj);
    dikey->addWidget(ornek);
    Grid = new TcxGridTableView(this);
    Grid->setObjectName(QStringLiteral("grRapor"));
    Grid->SetEditing(false);
    Grid->SetShowFooter(true);
    // RaporuCek fills these columns by position, 0 to 7, so their order here and the numbers there
    // have to change together. The three columns of codes keep integers in the record and show
    // text through KodluSutun.
    static const MurvaExpress::TListeSutunu kRaporSutunlari[] = {
        {.Alan = "AdiSoyadi", .Baslik = u"Adı Soyadı (Unvanı)"},
        {.Alan = "HesapNo", .Baslik = u"Hesap No"},
        {.Alan = "TelefonNo", .Baslik = u"Telefon No", .Toplam = skCount, .ToplamBicimi = "# Adet"},
        {.Alan = "MesajDurumu",
         .Baslik = u"Mesaj Durumu",
         .Tur = "Integer",
         .Hazirla = KodluSutun<&UyeSms::MesajDurumuMetni>},
        {.Alan = "Operator",
         .Baslik = u"Operatör",
         .Tur = "Integer",
         .Hazirla = KodluSutun<&UyeSms::OperatorMetni>},
        {.Alan = "MesajBoyu", .Baslik = u"Mesaj Boyu", .Tur = "Integer"},
        {.Alan = "Hata",
         .Baslik = u"Hata Durumu",
         .Tur = "Integer",
         .Hazirla = KodluSutun<&UyeSms::HataMetni>},
        {.Alan = "IletimTarihi", .Baslik = u"IletimTarihi"},
    };
    // Index 2 is the phone column, whose count is repeated for each group of rows. A column put in
    // front of it would move this index.
    TcxGridColumn* tel =
        MurvaExpress::SutunlariKur(Grid, kRaporSutunlari, {.Onek = QStringLiteral("")}).at(2);
    Grid->AddGroupSummary(tel, skCount, QStringLiteral("# Adet"));
    dikey->addWidget(Grid, 1);
    auto* dugmeler = new QHBoxLayout;
    btnExcel = new QPushButton(QStringLiteral("&Excel Gönder"), this);
    btnExcel->setObjectName(QStringLiteral("btnExcel"));
    btnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    dugmeler->addStretch(1);
    dugmeler->addWidget(btnExcel);
    dugmeler->addWidget(btnKapat);
    dikey->addLayout(dugmeler);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnExcel, &QPushButton::clicked, this, [this] { GridDisaAktar(Grid, this); });
    resize(820, 560);
}

// Hesap and MesajID must be set beforehand. Returns false when the provider refuses the request,
// while an exception from the request passes on to the caller.
bool TSMSDurumRaporu::RaporuCek() {
    // Emptied first because the dialog is used again: after a refusal or a failure no rows of the
    // previous message remain.
    Grid->SetRecordCount(0);
    // Phone, name and number of the members are gathered here, on the UI thread, before the
    // request. The list takes in passive members too, so someone made passive since the sending is
    // still on it. Without an open firm-year it is empty and the report is requested all the same.
    QList<UyeSms::TRaporUyesi> uyeler;
    if (fb::Database* db = Veritabani())
        for (const UyeKarti::TSatir& s : UyeListesi::Uyeler(*db, UyeListesi::usTumUyeler))
            uyeler.append({s.value(QStringLiteral("AD_TELCEP1")).toString(),
                           s.value(QStringLiteral("ADI_SOYADI")).toString(),
                           s.value(QStringLiteral("UY_UYE_NO")).toString()});
    UyeSms::TRapor r;
    UyeSmsEkrani::ArkaPlanda(QStringLiteral("Rapor Alınıyor..."), [&](const std::atomic<bool>& Iptal) {
        r = UyeSms::RaporIste(Hesap, MesajID, uyeler, &Iptal);
    });
    if (r.Reddedildi) {
        Kitaplik::Bildir(r.Mesaj, kDurum, Kitaplik::mrProblem);
        return false;
    }
    for (const UyeSms::TRaporSatiri& s : r.Satirlar) {
        const int i = Grid->AppendRecord();
        Grid->SetValue(i, 0, Variant(s.AdiSoyadi));
        Grid->SetValue(i, 1, Variant(s.HesapNo));
        Grid->SetValue(i, 2, Variant(s.TelefonNo));
        Grid->SetValue(i, 3, Variant(s.MesajDurumu));
        Grid->SetValue(i, 4, Variant(s.Operator));
        Grid->SetValue(i, 5, Variant(s.MesajBoyu));
        Grid->SetValue(i, 6, Variant(s.Hata));
        Grid->SetValue(i, 7, Variant(s.IletimTarihi));
    }
    return true;
}

TSMSDurumRaporu* TSMSDurumRaporuOrnegi() {
    // The QPointer turns null when the dialog is destroyed, for instance along with the window it
    // was parented to, and the next call builds a new one. Otherwise the same dialog comes back
    // with its old contents, so the caller has to fill in each field.
    static QPointer<TSMSDurumRaporu> d;
    if (!d) d = new TSMSDurumRaporu(QApplication::activeWindow());
    return d;
}

// ---- the screen

namespace {

QWidget* MesajAlani(QWidget* Sahip) {
    return new QPlainTextEdit(Sahip);
}

} // namespace

TUye_SMSraporu::TUye_SMSraporu(QWidget* Parent)
    : TUyeCercevesi(QStringLiteral("ÜYE SMS GÖNDER"), QStringLiteral("Üye Toplu Sms Gönder"),
                    TFrameKomutlari{fkHazirla, fkBul}, Parent) {
    setObjectName(QString::fromLatin1(kEkran));
    // The account reader is a replaceable member rather than a fixed call. Goster uses whatever is
    // set here, and with none set it goes on as if the firm had no account.
    AyarlariOku = &FirmaAyarlari;

    using T = TUye_SMSraporu;
    using namespace MurvaExpress;
    // The order of the choices in aDurum is read by number in Hazirla: 0 active, 1 passive, 2 all.
    // A choice added in the middle would shift that meaning.
    static const TFiltreSatiri<T> kKriterler[] = {
        {.Editor = aeSecim,
         .Uye = &T::aDurum,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Durum :",
         .Ad = "aDurum",
         .Secenekler = u"Aktif Üyeler;Pasif Üyeler;Tümü",
         .Degisince = fdYok},
        {.Uye = &T::aBakiyeTarihi,
         .Grup = u"SEÇENEKLER",
         .Baslik = u"Bakiye Tarihi :",
         .Ad = "aBakiyeTarihi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { GunAlani(e.aBakiyeTarihi); }},
        {.Uye = &T::aBaslama,
         .Grup = u"GÖNDERİM",
         .Baslik = u"Başlama",
         .Ad = "aBaslama",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { GunAlani(e.aBaslama); }},
        {.Grup = u"GÖNDERİM", .Bayraklar = fbYanina, .Degisince = fdYok, .Olustur = SaatEtiketi},
        {.Uye = &T::aBaslamaSaati,
         .Grup = u"GÖNDERİM",
         .Ad = "aBaslamaSaati",
         .Bayraklar = fbYanina,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { SaatAlani(e.aBaslamaSaati); }},
        {.Uye = &T::aBitis,
         .Grup = u"GÖNDERİM",
         .Baslik = u"Bitiş",
         .Ad = "aBitis",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { GunAlani(e.aBitis); }},
        {.Grup = u"GÖNDERİM", .Bayraklar = fbYanina, .Degisince = fdYok, .Olustur = SaatEtiketi},
        {.Uye = &T::aBitisSaati,
         .Grup = u"GÖNDERİM",
         .Ad = "aBitisSaati",
         .Bayraklar = fbYanina,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { SaatAlani(e.aBitisSaati); }},
        {.Uye = &T::aKredi,
         .Grup = u"BİLGİ",
         .Baslik = u"Kredi :",
         .Ad = "aKredi",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aKredi->setText(QStringLiteral(" TL")); }},
        {.Uye = &T::aUzunluk,
         .Grup = u"BİLGİ",
         .Baslik = u"Uzunluk",
         .Ad = "aUzunluk",
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aUzunluk->setText(UyeSms::UzunlukMetni(0)); }},
        {.Grup = u"BİLGİ", .Degisince = fdYok, .Olustur = SablonIpucu},
    };
    FiltreBandiKur(*this, kKriterler);

    // The three tabs; the member grid of the frame moves into the first.
    Sayfalar = new QTabWidget(this);
    // The tab positions are used as numbers elsewhere: 0 the members, 1 the outgoing messages, 2
    // the reports. Preparing, sending and the reloading of reports depend on that order.
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    auto* uyeSayfasi = new QWidget(Sayfalar);
    auto* ul = new QVBoxLayout(uyeSayfasi);
    ul->addWidget(
        new QLabel(QStringLiteral("Gönderilecek Üyeleri Seçiniz (Ctrl, Shift veya Tümünü Seç)"), uyeSayfasi));
    // The grid is taken out of the frame's layout before it goes into the tab's, which also gives
    // it a new parent. It is still the same object, so Grid() and the frame's own row functions
    // keep working on it.
    Dikey()->removeWidget(Grid());
    ul->addWidget(Grid(), 1);
    // The message: a ready-made one to start from, and its text filling the line below.
    using T = TUye_SMSraporu;
    static const MurvaExpress::TFiltreSatiri<T> kMesaj[] = {
        {.Uye = &T::aHazirMesaj,
         .Grup = u"MESAJ",
         .Baslik = u"Hazır Mesaj :",
         .Ad = "aHazirMesaj",
         .Degisince = MurvaExpress::fdYok,
         .Hazirla =
             [](T& e) {
                 // The blank first item lets the box stand on no choice, and it is why
                 // HazirMesajSec subtracts one.
                 e.aHazirMesaj->addItem(QString());
                 for (const THazirMesaj& h : kHazirMesajlar)
                     e.aHazirMesaj->addItem(QString::fromUtf16(h.Ad));
             }},
        {.Grup = u"MESAJ", .Ad = "aMesaj", .Degisince = MurvaExpress::fdYok, .Olustur = MesajAlani},
    };
    MurvaExpress::TFiltreBandi mesaj(uyeSayfasi, ul);
    mesaj.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kMesaj), this);
    // The editor is fetched by its table row, not through a member pointer, so the index 1 has to
    // follow when rows are added to kMesaj.
    aMesaj = mesaj.Editor<QPlainTextEdit>(kMesaj[1]);
    aMesaj->setMaximumHeight(90);
    Sayfalar->addTab(uyeSayfasi, QStringLiteral("ÜYE &LİSTESİ"));

    auto* gonSayfasi = new QWidget(Sayfalar);
    auto* gl = new QVBoxLayout(gonSayfasi);
    auto* gb = new QHBoxLayout;
    gb->addWidget(new QLabel(QStringLiteral("GÖNDERİLECEK MESAJLARI KONTROL ET VE GÖNDER"), gonSayfasi), 1);
    gb->addWidget(new QLabel(QStringLiteral("Kredi :"), gonSayfasi));
    aKredi2 = new QLabel(QStringLiteral(" TL"), gonSayfasi);
    aKredi2->setObjectName(QStringLiteral("aKredi2"));
    gb->addWidget(aKredi2);
    gl->addLayout(gb);
    GonderilecekGrid = new TcxGridTableView(gonSayfasi);
    GonderilecekGrid->setObjectName(QStringLiteral("grGonderilecek"));
    GonderilecekGrid->SetShowFooter(true);
    // MesajlariHazirla writes columns 1 to 4 by position and SmsGonder reads 2 and 4. Phone and
    // message can be edited, and the edited cell is what gets sent; for the cost the text itself
    // is measured, not the length column.
    static const MurvaExpress::TListeSutunu kGonderilecekler[] = {
        {.Alan = "SNO",
         .Baslik = u"S.No",
         .Tur = "Integer",
         .Hazirla =
             [](TcxGridColumn* c) {
                 // The serial number isn't stored. It is worked out from the record's position, so
                 // record 0 shows "1.".
                 c->OnGetDisplayText = [](TcxGridColumn*, int r, QString& t) {
                     t = QString::number(r + 1) + u'.';
                 };
             }},
        {.Alan = "ADISOYADI", .Baslik = u"Adı Soyadı (Unvanı)"},
        {.Alan = "GSMNO", .Baslik = u"Cep Telefonu", .Duzenlenir = true},
        {.Alan = "UZUNLUK", .Baslik = u"Uzunluk", .Tur = "Integer"},
        {.Alan = "MESAJ", .Baslik = u"Gönderilecek Mesaj", .Duzenlenir = true},
    };
    MurvaExpress::SutunlariKur(GonderilecekGrid, kGonderilecekler, {.Onek = QStringLiteral("")});
    GonderilecekGrid->SetEditing(true);
    gl->addWidget(GonderilecekGrid, 1);
    Sayfalar->addTab(gonSayfasi, QStringLiteral("&GÖNDERİLECEK LİSTESİ"));

    auto* rapSayfasi = new QWidget(Sayfalar);
    auto* rl = new QVBoxLayout(rapSayfasi);
    rl->addWidget(new QLabel(QStringLiteral("GÖNDERİLEN MESAJLAR LİSTESİ"), rapSayfasi));
    RaporGrid = new TcxGridTableView(rapSayfasi);
    RaporGrid->setObjectName(QStringLiteral("grRaporlar"));
    RaporGrid->SetEditing(false);
    // RaporlariListele fills these by position. Column 6 gets no value there because it draws its
    // own text, and the hidden columns after it still count in the numbering.
    static const MurvaExpress::TListeSutunu kRaporlar[] = {
        {.Alan = "MESAJ_ID", .Baslik = u"Mesaj No", .Tur = "Integer"},
        {.Alan = "ORNEK_MESAJ", .Baslik = u"Mesaj Metni"},
        {.Alan = "GONDERIM_TARIHI", .Baslik = u"Gönderim Tarihi", .Tur = "Date"},
        {.Alan = "GONDERIM_ZAMANI", .Baslik = u"Gönderim Zamanı"},
        {.Alan = "BITIS_TARIHI", .Baslik = u"Bitiş Tarihi", .Tur = "Date"},
        {.Alan = "BITIS_ZAMANI", .Baslik = u"Bitiş Zamanı"},
        {.Alan = "RAPOR",
         .Baslik = u"Rapor",
         .Hazirla =
             [](TcxGridColumn* c) {
                 c->OnGetDisplayText = [](TcxGridColumn*, int, QString& t) { t = QStringLiteral("Rapor"); };
             }},
        {.Alan = "GONDERICI_ADI", .Baslik = u"Gönderici Adı", .Gorunur = false},
        {.Alan = "KAYIT_TARIHI", .Baslik = u"Kayıt Tarihi", .Tur = "Date", .Gorunur = false},
        {.Alan = "KAYIT_ZAMANI", .Baslik = u"Kayıt Zamanı", .Gorunur = false},
        {.Alan = "GONDERILEN_MODUL", .Baslik = u"Gönderilen Modül", .Tur = "Integer", .Gorunur = false},
    };
    MurvaExpress::SutunlariKur(RaporGrid, kRaporlar, {.Onek = QStringLiteral("")});
    // A double click anywhere on a row opens the report, so the "Rapor" cell is a hint and not a
    // button.
    RaporGrid->OnDblClick = [this](TcxGridTableView*) { RaporAc(); };
    rl->addWidget(RaporGrid, 1);
    Sayfalar->addTab(rapSayfasi, QStringLiteral("&RAPORLAR"));
    Dikey()->addWidget(Sayfalar, 1);

    TcxGridTableView* g = Grid();
    // The prefix becomes part of each column's name. Kolon puts the same prefix in front when it
    // looks a column up, so the two have to stay equal.
    MurvaExpress::SutunlariKur(g, kSutunlar, {.Onek = QStringLiteral("grListe")});
    g->SetMultiSelect(true);

    auto* tumu = new QAction(QStringLiteral("Tümünü Seç"), this);
    tumu->setObjectName(QStringLiteral("Islem_TumunuSec"));
    connect(tumu, &QAction::triggered, this, [this] { Grid()->SelectAll(); });
    g->addAction(tumu);
    // With this policy Qt builds the grid's context menu from the actions added to the grid, so
    // the select-all entry needs no menu code.
    g->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* hazirla = new QAction(QStringLiteral("Mesajları Hazırla"), this);
    hazirla->setObjectName(QStringLiteral("Islem_MesajlariHazirla"));
    hazirla->setShortcut(Qt::Key_F2);
    // The key works while the focus is inside this screen. An application-wide key would clash
    // with other open screens that use F2; the same holds for F4 below.
    hazirla->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(hazirla, &QAction::triggered, this, [this] { MesajlariHazirla(); });
    addAction(hazirla);
    auto* gonder = new QAction(QStringLiteral("SMS Gonder"), this);
    gonder->setObjectName(QStringLiteral("Islem_SmsGonder"));
    gonder->setShortcut(Qt::Key_F4);
    gonder->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(gonder, &QAction::triggered, this, [this] { SmsGonder(); });
    addAction(gonder);

    connect(aMesaj, &QPlainTextEdit::textChanged, this, [this] {
        // Text beyond 600 characters is cut, so a paste of 650 keeps the first 600. Setting the
        // text raises textChanged again from within this handler, but that inner call finds
        // exactly 600 and stops there.
        if (aMesaj->toPlainText().size() > 600) {
            QString t = aMesaj->toPlainText().left(600);
            aMesaj->setPlainText(t);
            QTextCursor c = aMesaj->textCursor();
            // setPlainText puts the cursor back at the start; without this move, typing at the
            // limit would continue in front of the text.
            c.movePosition(QTextCursor::End);
            aMesaj->setTextCursor(c);
        }
        UzunlukGuncelle();
    });
    // The signal activated comes from the user's choice alone, so SmsGonder can reset the box
    // without loading a text. It also fires when the same entry is picked again, which restores a
    // ready-made text that was edited.
    connect(aHazirMesaj, qOverload<int>(&QComboBox::activated), this, [this](int i) { HazirMesajSec(i); });
    // The list of reports is read anew at each change to its tab, which is how a job just saved by
    // SmsGonder comes into view.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 2) RaporlariListele();
    });

    FrameKontrol1->AktifKontrol = g;
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };
    SatirAc = nullptr;
}

TcxGridColumn* TUye_SMSraporu::Kolon(const char* Alan) const {
    // Alan has to be a field of kSutunlar: callers use the returned column without checking it.
    return Grid()->ColumnByName(QStringLiteral("grListe") + QLatin1String(Alan));
}

bool TUye_SMSraporu::HesapVar() const {
    // Tells just that user code and password are filled in, not that the provider accepts them.
    // The sender's name isn't looked at.
    return !fAyarlar.Hesap.KullaniciKodu.isEmpty() && !fAyarlar.Hesap.Sifre.isEmpty();
}

TDateTime TUye_SMSraporu::Baslangic() const {
    return Birlestir(aBaslama->date(), aBaslamaSaati->time());
}

TDateTime TUye_SMSraporu::BitisZamani() const {
    return Birlestir(aBitis->date(), aBitisSaati->time());
}

void TUye_SMSraporu::showEvent(QShowEvent* e) {
    // Showing the screen again starts over: the sending times go back to now and the credit is
    // asked for once more.
    TUyeCercevesi::showEvent(e);
    Goster();
}

void TUye_SMSraporu::Goster() {
    const QDate bugun = QDate::currentDate();
    // The minimum is renewed at each showing, since a screen left open past midnight would still
    // allow yesterday. The period offered runs to the same time next day, for instance from 14:30
    // on the 5th to 14:30 on the 6th.
    aBaslama->setMinimumDate(bugun);
    aBaslama->setDate(bugun);
    aBaslamaSaati->setTime(QTime::currentTime());
    aBitisSaati->setTime(QTime::currentTime());
    aBitis->setDate(bugun.addDays(1));
    // The firm's account is read only once a firm-year is open; before that there is none.
    fAyarlar = AyarlariOku && Veritabani() ? AyarlariOku() : TSmsAyarlari{};
    // Without an account the provider isn't called, and both labels lose an amount left over from
    // an earlier showing.
    if (!HesapVar()) {
        aKredi->setText(QStringLiteral(" TL"));
        aKredi2->setText(aKredi->text());
        return;
    }
    QString kredi;
    try {
        UyeSmsEkrani::ArkaPlanda(
            QStringLiteral("Kredi Sorgulanıyor..."),
            [&](const std::atomic<bool>& Iptal) { kredi = UyeSms::KrediSorgula(fAyarlar.Hesap, &Iptal); });
    } catch (const std::exception& x) {
        // The labels keep their text; the failure is told without the address or the account.
        Kitaplik::Bildir(QString::fromUtf8(x.what()), kDurum, Kitaplik::mrProblem);
        return;
    }
    aKredi->setText(kredi + QStringLiteral(" TL"));
    aKredi2->setText(aKredi->text());
}

void TUye_SMSraporu::Hazirla() {
    fb::Database* db = Veritabani();
    if (!db) return;
    const int durum = aDurum->currentIndex();
    // An index other than 1 or 2, also the -1 of a box without a choice, lists the active members.
    const UyeListesi::TUyeSekmesi sekme = durum == 1   ? UyeListesi::usPasifUyeler
                                          : durum == 2 ? UyeListesi::usTumUyeler
                                                       : UyeListesi::usAktifUyeler;
    fSatirlar = UyeListesi::Uyeler(*db, sekme);
    Temizle();
    for (const UyeKarti::TSatir& s : fSatirlar) {
        // Fields are copied by name from the member's row. The balance is left out because it is
        // worked out from the accounts and not read with the member.
        const int r = SatirEkle();
        for (const MurvaExpress::TListeSutunu& k : kSutunlar)
            if (qstrcmp(k.Alan, "BAKIYE") != 0) Yaz(r, Kolon(k.Alan), s.value(QLatin1String(k.Alan)));
    }
    // Has to follow the loop, because it walks the grid's rows and matches them by the member
    // number already written there.
    BakiyeleriDoldur();
    aMesaj->setFocus();
}

void TUye_SMSraporu::BakiyeleriDoldur() {
    fb::Database* db = Veritabani();
    TcxGridColumn* b = Kolon("BAKIYE");
    // With the column hidden the balances aren't worked out at all. The cells then stay empty, and
    // HucreMetni returns empty text for [BAKIYE] in the messages.
    if (!db || !b->Visible()) return;
    // Balances are taken at the date BakiyeTarihi returns for the chosen day and the current year,
    // which need not be the day in the editor.
    const TDateTime tarih =
        UyeListesi::BakiyeTarihi(TDateTime::fromQDate(aBakiyeTarihi->date()), QDate::currentDate().year());
    // Fetched in one call and looked up by member number, so a long list doesn't cost one query
    // per row.
    const QHash<QString, UyeListesi::TUyeBakiyesi> bakiyeler = UyeListesi::Bakiyeler(*db, tarih);
    TcxGridColumn* no = Kolon("UY_UYE_NO");
    for (int r = 0; r < Grid()->RecordCount(); ++r) {
        const auto it = bakiyeler.constFind(Grid()->Value(r, no->Index()).toString());
        // A member missing from the result gets null and not 0. In a message a found balance of
        // zero reads "0", while a missing one gives empty text.
        Yaz(r, b, it == bakiyeler.constEnd() ? Variant::null() : Variant(it->Bakiye()));
    }
}

void TUye_SMSraporu::HazirMesajSec(int Index) {
    // Cleared before the index is checked, so choosing a blank item empties the message.
    aMesaj->clear();
    const int i = Index - 1;
    if (i < 0 || i >= int(std::size(kHazirMesajlar))) return;
    // The balance message is the entry without a fixed text. It takes the date as the editor shows
    // it at this moment, so a later change of that date doesn't reach a message already put in.
    if (kHazirMesajlar[i].Metin)
        aMesaj->setPlainText(QString::fromUtf16(kHazirMesajlar[i].Metin));
    else
        aMesaj->setPlainText(QStringLiteral("Sayın [ADI SOYADI] ") + aBakiyeTarihi->text() +
                             QStringLiteral(" TARİHİ İTİBARİYLE BAKİYENİZ [BAKIYE] TL'DİR BİLGİNİZE"));
}

void TUye_SMSraporu::UzunlukGuncelle() {
    // Counts the template as typed, with placeholders at their written length: [ADI SOYADI] counts
    // as 12 characters whatever name replaces it. The count is therefore a first estimate, and
    // SmsGonder measures the finished messages.
    const int n = int(aMesaj->toPlainText().size());
    aUzunluk->setText(UyeSms::UzunlukMetni(n));
    fSmsAdedi = UyeSms::SmsAdedi(n);
}

void TUye_SMSraporu::MesajlariHazirla() {
    const QString sablon = aMesaj->toPlainText();
    if (sablon.isEmpty()) {
        Kitaplik::Bildir(QStringLiteral("Mesaj Metnini Giriniz"), kEksik);
        return;
    }
    TcxGridTableView* g = Grid();
    if (g->SelectedRecordCount() == 0) {
        Kitaplik::Bildir(QStringLiteral("Lütfen gönderim yapılacak üyeleri listeden seçiniz."), kEksik);
        return;
    }
    // Pressed on another tab, this gives a notice and then goes on with the selection still held
    // by the member grid.
    if (Sayfalar->currentIndex() != 0)
        Kitaplik::Bildir(QStringLiteral("Üye listesinde"), QStringLiteral("BİLGİ"));
    Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Mesajlar Hazırlanıyor..."), false);
    // The outgoing list is rebuilt from nothing, so corrections made by hand in an earlier one are
    // lost. Until this point its rows stay, also after a sending.
    GonderilecekGrid->SetRecordCount(0);
    const int tel = Kolon("AD_TELCEP1")->Index();
    for (int i = 0; i < g->SelectedRecordCount(); ++i) {
        const int r = g->SelectedRecordIndex(i);
        const QString no = UyeSms::GsmNo(g->Value(r, tel).toString());
        // A phone for which GsmNo returns nothing drops the member without a notice, so the
        // outgoing list can be shorter than the selection, or even empty.
        if (no.isEmpty()) continue;
        // One pair of caption and text for each column of kSutunlar, whether shown or hidden, so a
        // placeholder works even when its column isn't on the screen.
        QList<QPair<QString, QString>> degerler;
        for (const MurvaExpress::TListeSutunu& k : kSutunlar)
            degerler.append({QString::fromUtf16(k.Baslik),
                             HucreMetni(g->Value(r, Kolon(k.Alan)->Index()), QLatin1String(k.Tur))});
        const QString mesaj = UyeSms::MesajOlustur(sablon, degerler);
        const int y = GonderilecekGrid->AppendRecord();
        GonderilecekGrid->SetValue(y, 1,
                                   Variant(g->Value(r, Kolon("NC_ADI")->Index()).toString() + u' ' +
                                           g->Value(r, Kolon("NC_SOYADI")->Index()).toString()));
        // The number goes in as GsmNo returned it, not as the member's card has it.
        GonderilecekGrid->SetValue(y, 2, Variant(no));
        GonderilecekGrid->SetValue(y, 3, Variant(int(mesaj.size())));
        GonderilecekGrid->SetValue(y, 4, Variant(mesaj));
    }
    Kitaplik::EkranArayuzu().KumSaati(false, QString(), false);
    // Moves to the outgoing list for checking; SmsGonder goes ahead only from that tab.
    Sayfalar->setCurrentIndex(1);
}

void TUye_SMSraporu::SmsGonder() {
    if (GonderilecekGrid->RecordCount() == 0) {
        Kitaplik::Bildir(
            QStringLiteral("Göndermi işlemi yapılabilmesi için öncelikle listeden gönderilencek kişileri "
                           "seçiniz. Seçim işlemi ve Mesajı yazdıktan sonra Kayıt düğmesine basarak "
                           "mesajlarınızı hazırlayınız."),
            QStringLiteral("GÖNDERİLECEK MESAJ YOK"));
        return;
    }
    // The cost follows the longest message that goes out, not the template.
    int enUzun = 0;
    for (int r = 0; r < GonderilecekGrid->RecordCount(); ++r)
        enUzun = std::max(enUzun, int(GonderilecekGrid->Value(r, 4).toString().size()));
    // The larger of the two counts is used: a template counted as 1 message whose longest
    // filled-in text counts as 2 asks about 2. The template's count comes from the editor as it
    // stands now, which may have changed since preparing.
    const int adet = std::max(fSmsAdedi, UyeSms::SmsAdedi(enUzun));
    if (adet > 1 &&
        !Kitaplik::Sor(QStringLiteral("Dikkat Gönderdiğiniz Her Mesaj İçin ") + QString::number(adet) +
                           QStringLiteral(" Adet SMS Ücreti Ödeyeceksiniz Yinede devam etmek "
                                          "istiyormusunuz?"),
                       QStringLiteral("SMS SAYISI 1 DEN FAZLA")))
        return;
    // F4 on another tab ends here without sending, so messages go out just while their list is in
    // view. The same test keeps an empty account from reaching the provider.
    if (Sayfalar->currentIndex() != 1 || !HesapVar()) return;
    // The request is filled from the widgets before the thread starts. The work itself then needs
    // g, the account and d, and no widget.
    UyeSms::TGonderim g;
    g.KullaniciKodu = fAyarlar.Hesap.KullaniciKodu;
    g.Sifre = fAyarlar.Hesap.Sifre;
    g.Gonderici = fAyarlar.Gonderici;
    g.Baslangic = Baslangic();
    g.Bitis = BitisZamani();
    for (int r = 0; r < GonderilecekGrid->RecordCount(); ++r)
        g.Mesajlar.push_back(
            {GonderilecekGrid->Value(r, 4).toString(), GonderilecekGrid->Value(r, 2).toString()});
    UyeSms::TGonderimDenemesi d;
    UyeSmsEkrani::ArkaPlanda(
        QStringLiteral("Sunucuya Mesaj Gönderiliyor"),
        [&](const std::atomic<bool>& Iptal) { d = UyeSms::TopluGonder(fAyarlar.Hesap, g, &Iptal); });
    // A broken transfer is kept apart from a refusal: here there is no answer to read, so nothing
    // is saved and the tab stays as it is.
    if (d.BaglantiHatasi) {
        // A failed transfer is told; the message stays on screen to be sent again.
        Kitaplik::Bildir(d.Hata, kDurum, Kitaplik::mrProblem);
        return;
    }
    if (!d.Sonuc.Mesaj.isEmpty())
        Kitaplik::Bildir(d.Sonuc.Mesaj, kDurum, d.Sonuc.Kabul ? Kitaplik::mrTamam1 : Kitaplik::mrProblem);
    if (d.Sonuc.Kabul) {
        if (fb::Database* db = Veritabani()) {
            // One message stands for the whole job in the record: the focused row, or the first
            // when no row has the focus, as -1 becomes 0. Row 0 exists because an empty list
            // returned at the top.
            const int odak = std::max(0, GonderilecekGrid->FocusedRecordIndex());
            UyeSmsKayitlari::TGonderimKaydi k;
            k.IsNo = d.Sonuc.Sonuc;
            k.OrnekMesaj = GonderilecekGrid->Value(odak, 4).toString();
            k.Gonderici = fAyarlar.Gonderici;
            k.KayitZamani = TDateTime::fromQDateTime(QDateTime::currentDateTime());
            // Taken from the request and not from the editors again, so the record holds the times
            // that were really sent.
            k.Baslangic = g.Baslangic;
            k.Bitis = g.Bitis;
            UyeSmsKayitlari::GonderimKaydet(*db, k);
        }
        // Comes after the saving, because the change of tab reloads the reports and would
        // otherwise miss the new job.
        Sayfalar->setCurrentIndex(2);
    }
    // Tested apart from Kabul and last, so when both hold the screen ends on the member tab.
    // Resetting the box by code doesn't raise activated, hence the message is cleared on its own.
    if (d.Sonuc.Sonuc == QLatin1String("0")) {
        Sayfalar->setCurrentIndex(0);
        aHazirMesaj->setCurrentIndex(0);
        aMesaj->clear();
        aMesaj->setFocus();
    }
}

void TUye_SMSraporu::RaporlariListele() {
    fb::Database* db = Veritabani();
    if (!db) return;
    fGonderilenler = UyeSmsKayitlari::GonderilenMesajlar(*db, TDateTime::fromQDate(QDate::currentDate()));
    // Grid rows and fGonderilenler are filled together and in the same order, since RaporAc uses
    // the row number as an index into that list.
    RaporGrid->SetRecordCount(0);
    for (const UyeSmsKayitlari::TGonderimKaydi& k : fGonderilenler) {
        const int r = RaporGrid->AppendRecord();
        RaporGrid->SetValue(r, 0, Variant(k.MesajID));
        RaporGrid->SetValue(r, 1, Variant(k.OrnekMesaj));
        RaporGrid->SetValue(r, 2, GunHucresi(k.Baslangic));
        RaporGrid->SetValue(r, 3, Variant(k.Baslangic.toQTime().toString(QStringLiteral("HH:mm"))));
        RaporGrid->SetValue(r, 4, GunHucresi(k.Bitis));
        RaporGrid->SetValue(r, 5, Variant(k.Bitis.toQTime().toString(QStringLiteral("HH:mm"))));
        // Goes from 5 to 7 because column 6 shows a fixed text and holds no value.
        RaporGrid->SetValue(r, 7, Variant(k.Gonderici));
        RaporGrid->SetValue(r, 8, GunHucresi(k.KayitZamani));
        RaporGrid->SetValue(r, 9, Variant(k.KayitZamani.toQTime().toString(QStringLiteral("HH:mm"))));
        RaporGrid->SetValue(r, 10, Variant(0));
    }
}

void TUye_SMSraporu::RaporAc() {
    const int r = RaporGrid->FocusedRecordIndex();
    // No focused row gives -1, and the upper limit covers a grid row without a record behind it.
    // An account is needed because the report is asked from the provider.
    if (r < 0 || r >= int(fGonderilenler.size()) || !HesapVar()) return;
    const UyeSmsKayitlari::TGonderimKaydi& k = fGonderilenler[size_t(r)];
    TSMSDurumRaporu* d = TSMSDurumRaporuOrnegi();
    // The dialog is shared between calls, so account and message number have to be replaced before
    // RaporuCek reads them.
    d->Hesap = fAyarlar.Hesap;
    d->MesajID = QString::number(k.MesajID);
    d->aMesajID->setText(d->MesajID);
    // The pattern is fixed here and doesn't follow the regional date form: 5 March 2024 shows as
    // 05/03/2024.
    d->aGonderimTarihi->setText(k.Baslangic.toQDate().toString(QStringLiteral("dd/MM/yyyy")));
    d->aGonderimZamani->setText(k.Baslangic.toQTime().toString(QStringLiteral("HH:mm")));
    d->aOrnekMesaj->setPlainText(k.OrnekMesaj);
    try {
        // The result isn't looked at: after a refusal, already told to the user, the dialog still
        // opens with the message's data and an empty grid. An exception, by contrast, leaves it
        // closed.
        d->RaporuCek();
    } catch (const std::exception& x) {
        Kitaplik::Bildir(QString::fromUtf8(x.what()), kDurum, Kitaplik::mrProblem);
        return;
    }
    d->exec();
}

TUye_SMSraporu* Uye_SMSraporuOrnegi() {
    // The frame comes back as its base type, and qobject_cast gives null if it isn't this screen.
    return qobject_cast<TUye_SMSraporu*>(FrameOrnegi(&FrameSinifi<TUye_SMSraporu>()));
}
