/*
 * Lists the movements found for a tax or identity number, which the user reaches by choosing an
 * account. Choosing one sends its code through VergiNoGoster, which puts the account's number in a
 * label; the run then filters by that label and not by the code. The columns sit in fSutunlar at
 * the positions the enum names, and the constructor, the caption update, the fill and the footers
 * all rely on that order. The closing balances are summed here after the rows are written.
 */
#include "modules/accounts/screens/Frame_Cari_HareketTCVKN.h"

#include "core/lib/ProgramAyarlari.h"
#include "modules/accounts/CariEkstresi.h"
#include "modules/accounts/CariRaporlari.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/VxTarihAraligi.h"

using namespace RaporCercevesi;
using namespace MurvaExpress;

namespace {
// Positions in fSutunlar, which the constructor fills strictly in this order; a column added,
// moved or removed here needs the same change there, or values land under the wrong heading. The
// fixed columns take 0 to 22, the special codes start at 23, their names at 33, the dates at 43,
// the amounts at 46, and sIslemTarihi follows at 49. With sKoyu at 54 there are 55 columns.
enum {
    sSira,
    sIslemID,
    sTarih,
    sTurKodu,
    sTurAdi,
    sCari,
    sSube,
    sVade,
    sBelge,
    sAciklama,
    sBorc,
    sAlacak,
    sBorcB,
    sAlacakB,
    sBakiye,
    sKur,
    sBorcD,
    sAlacakD,
    sBorcBD,
    sAlacakBD,
    sBakiyeD,
    sDoviz,
    sOrjinal,
    sOzelKodKodu,                    // grCariHareketOzelKod1Kodu .. 10Kodu
    sOzelKodAdi = sOzelKodKodu + 10, // grCariHareketOzelKod, OzelKod2 .. OzelKod10
    sOzelTarih = sOzelKodAdi + 10,   // grCariHareketOzelTarih1 .. 3
    sOzelTutar = sOzelTarih + 3,     // grCariHareketOzelTutar1 .. 3
    sIslemTarihi = sOzelTutar + 3,
    sEntegre,
    sKapama,
    sAcikTutar,
    sAcikTutarDoviz,
    sKoyu
};
// The settings that name the ten special codes, the three special dates and amounts.
constexpr int OzelKodAyarlari[10] = {1, 2, 3, 4, 89, 90, 91, 92, 93, 94};
constexpr int OzelTarihAyarlari[3] = {101, 102, 111};
constexpr int OzelTutarAyarlari[3] = {103, 104, 112};
} // namespace

TCari_Hareket_TCVKN::TCari_Hareket_TCVKN(QWidget* Parent)
    : TRaporCercevesi(CariRaporlari::TCVKNBasligi, QStringLiteral("Cari Hareketler Listesi TCVKN"),
                      TFrameKomutlari{fkHazirla, fkYazdir, fkBul}, Parent) {
    using T = TCari_Hareket_TCVKN;
    static constexpr TFiltreSatiri<T> kKriterler[] = {
        {.Uye = &T::aCariKodu,
         .Grup = u"Cari Hesap",
         .Baslik = u"Kod",
         .Degisince = fdYok,
         .Hazirla =
             [](T& e) {
                 // A typed code is checked when the editor is left, and only then is the tax
                 // number looked up, so the label follows whatever code the check leaves in the
                 // editor.
                 e.aCariKodu->OnExit = [&e](KodGirisi::TvxKodEdit*) {
                     KodGirisi::CariKoduKontrolEt(e.aCariKodu, e.aUnvan, {});
                     e.VergiNoGoster();
                 };
                 // The picked record is not used further: VergiNoGoster reads the account again by
                 // the code in the editor, so typing and picking end in the same path.
                 e.aCariKodu->Properties()->OnButtonClick = [&e](TcxCustomEdit*, int) {
                     Kitaplik::TCariKaydi k;
                     KodGirisi::CariKoduListedenSec(e.aCariKodu, e.aUnvan, k);
                     e.VergiNoGoster();
                 };
             }},
        {.Uye = &T::aUnvan, .Grup = u"Cari Hesap", .Degisince = fdYok},
        {.Uye = &T::aVergiTCNo, .Grup = u"Cari Hesap", .Baslik = u"Vergi TC No", .Degisince = fdYok},
        {.Uye = &T::aTarihAraligi,
         .Grup = u"Tarih Aralığı",
         .Varsayilan = tadCalisilanYil,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aTarihAraligi->SetStil(tasDikey); }},
        {.Uye = &T::aVadeAraligi,
         .Grup = u"Vade Aralığı",
         .Varsayilan = tadTumKayitlar,
         .Degisince = fdYok,
         .Hazirla = [](T& e) { e.aVadeAraligi->SetStil(tasDikey); }},
    };
    FiltreBandiKur(*this, kKriterler);

    const QString para = QStringLiteral("Currency"), metin = QStringLiteral("String");
    static constexpr MurvaExpress::TListeSutunu kSutunlar[] = {
        {.Alan = "grCariHareketSIRANO", .Baslik = u"S.N."},
        {.Alan = "grCariHareketIslemID", .Baslik = u"İşlem ID", .Tur = "Integer", .Gorunur = false},
        {.Alan = "grCariHareketTarih", .Baslik = u"Tarih", .Tur = "Date"},
        {.Alan = "grCariHareketIslemTurKodu",
         .Baslik = u"İşlem Tür Kodu",
         .Tur = "Integer",
         .Gorunur = false},
        {.Alan = "grCariHareketIslemTurAdi", .Baslik = u"İşlem Tür Adı"},
        {.Alan = "grCariHareketCariKod", .Baslik = u"Cari Kodu"},
        {.Alan = "grCariHareketCARI_ADRES_KODU", .Baslik = u"Cari Şubesi", .Gorunur = false},
        {.Alan = "grCariHareketVadesi", .Baslik = u"Vadesi", .Tur = "Date", .Gorunur = false},
        {.Alan = "grCariHareketBelgeNo", .Baslik = u"Belge No"},
        {.Alan = "grCariHareketAciklama", .Baslik = u"Açıklama"},
        {.Alan = "grCariHareketBorc", .Baslik = u"Borç", .Tur = "Currency", .Bicim = ",0.00;-,0.00"},
        {.Alan = "grCariHareketAlacak", .Baslik = u"Alacak", .Tur = "Currency", .Bicim = ",0.00;-,0.00"},
        {.Alan = "grCariHareketBorcBakiye",
         .Baslik = u"Borç Bakiyesi",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grCariHareketAlacakBakiye",
         .Baslik = u"Alacak Bakiyesi",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grCariHareketBakiye", .Baslik = u"Bakiye", .Tur = "Currency", .Bicim = ",0.00;-,0.00"},
        {.Alan = "grCariHareketDovizKuru", .Baslik = u"Döviz Kuru", .Tur = "Float", .Gorunur = false},
        {.Alan = "grCariHareketBorcDoviz",
         .Baslik = u"Döviz Borç",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grCariHareketAlacakDoviz",
         .Baslik = u"Döviz Alacak",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grCariHareketBorcBakiyeDoviz",
         .Baslik = u"Döviz Borç Bakiyesi",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grCariHareketAlacakBakiyeDoviz",
         .Baslik = u"Döviz Alacak Bakiyesi",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grCariHareketBakiyeDoviz",
         .Baslik = u"Bakiye (Döviz)",
         .Tur = "Currency",
         .Gorunur = false,
         .Bicim = ",0.00;-,0.00"},
        {.Alan = "grCariHareketDovizCinsi", .Baslik = u"Döviz Cinsi", .Tur = "Integer", .Gorunur = false},
        {.Alan = "grCariHareketOrjinalBelge", .Baslik = u"Orjinal Belge", .Tur = "Integer", .Gorunur = false},
    };
    const QList<TcxGridColumn*> sabitler = SutunlariKur(kSutunlar);
    // The 23 fixed columns come first, so the enum values up to sOrjinal can be used as indexes
    // from here on. The later groups are appended behind them.
    fSutunlar.assign(sabitler.begin(), sabitler.end());
    DovizCinsiSutunu(fSutunlar[sDoviz]);
    BelgeParaSutunu(fSutunlar[sOrjinal]);
    // The special codes, dates and amounts take their captions from the settings.
    static const QByteArray ozelTutarBicimi = CariEkstresi::OzelTutarBicimi.toUtf8();
    // Each row stands for a numbered run of columns, with %1 as the number; the first name column
    // is the exception and carries no number. The order codes, names, dates, amounts has to match
    // the enum: 10 + 10 + 3 + 3 columns fill positions 23 to 48. The format bytes are held in a
    // static because constData() only points into them, and a temporary would be gone before the
    // columns are built.
    const TNumaraliSutunlar kOzelSutunlar[] = {
        {{.Alan = "grCariHareketOzelKod%1Kodu", .Baslik = u"", .Gorunur = false}, 10},
        {{.Alan = "grCariHareketOzelKod%1", .Baslik = u"", .Gorunur = false}, 10, "grCariHareketOzelKod"},
        {{.Alan = "grCariHareketOzelTarih%1", .Baslik = u"", .Tur = "Date", .Gorunur = false}, 3},
        {{.Alan = "grCariHareketOzelTutar%1",
          .Baslik = u"",
          .Tur = "Float",
          .Gorunur = false,
          .Bicim = ozelTutarBicimi.constData()},
         3},
    };
    const QList<TcxGridColumn*> ozel = NumaraliSutunlariKur(kOzelSutunlar);
    fSutunlar.insert(fSutunlar.end(), ozel.begin(), ozel.end());
    // The remaining columns are appended one by one, from position 49 to 54, in the order of the
    // enum's tail.
    fSutunlar.push_back(
        Sutun("grCariHareketISLEMTARIHI", QStringLiteral("İşlem Tarihi"), QStringLiteral("Date"), false));
    fSutunlar.push_back(Sutun("grCariHareketEntegre", QStringLiteral("Entegre"), metin, false));
    // Kept for the layout of the other statements; this report does not fill them.
    fSutunlar.push_back(
        Sutun("grCariHareketKAPAMA_DURUMU", QStringLiteral("Kapama Durumu"), para, false, ParaBicimi));
    fSutunlar.push_back(
        Sutun("grCariHareketACIK_TUTAR", QStringLiteral("Açık Tutar"), para, false, ParaBicimi));
    fSutunlar.push_back(
        Sutun("grCariHareketACIK_TUTAR_DOVIZ", QStringLiteral("Açık Tutar Döviz"), para, false, ParaBicimi));
    fSutunlar.push_back(Sutun("gdKoyu", QStringLiteral("Koyu"), QStringLiteral("Boolean"), false));
    FrameKontrol1->Bildirimler().OnEkranAyarlariDegisti = [this](QObject*) {
        FrameKontrol1EkranAyarlariDegisti();
    };
    // The numbered columns were created with empty captions, so they are named once here, without
    // waiting for a change of the settings.
    FrameKontrol1EkranAyarlariDegisti();
    AltToplam(fSutunlar[sSira], skCount, QStringLiteral("0"));
    for (int i : {sBorc, sAlacak, sBorcD, sAlacakD})
        AltToplam(fSutunlar[size_t(i)]);
    for (int i = 0; i < 3; ++i)
        AltToplam(fSutunlar[size_t(sOzelTutar + i)], skSum, CariEkstresi::OzelTutarBicimi);
    // The balances' footers are written after each fill.
    for (int i : {sBakiye, sBakiyeD, sBorcBD, sAlacakBD})
        AltToplam(fSutunlar[size_t(i)], skNone);

    // The list is cleared before the checks, so a refused run leaves no rows from an earlier
    // account. The missing account is tested first, since without one the number is blank too and
    // the second message would mislead. Both cases return the focus to the code, because the
    // number comes only from the chosen account and cannot be typed.
    FrameKontrol1->OnKomutHazirlaBasladi = [this](QObject*, bool& Dur) {
        Temizle();
        if (aCariKodu->EditText().trimmed().isEmpty()) {
            Uyari(CariEkstresi::CariSecilmediMesaji);
            aCariKodu->setFocus();
            Dur = true;
        } else if (aVergiTCNo->Caption().trimmed().isEmpty()) {
            Uyari(CariRaporlari::VergiNoYokMesaji);
            aCariKodu->setFocus();
            Dur = true;
        }
    };
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { FrameKontrol1KomutHazirla(); };
    SatirAc = [this] {
        // The ID and type code come from hidden columns of the focused row. A row without a
        // positive ID has no document to open, so nothing happens there.
        const int id = Odaktaki(fSutunlar[sIslemID]).toInt();
        if (id > 0) BelgeAcici::SatirBelgesiniAc(id, Odaktaki(fSutunlar[sTurKodu]).toInt(), Grid(), 1);
    };
    RaporDegiskenleri = [this] {
        // An open end of a range becomes an empty text, so a range without limits prints as the
        // bare dash.
        auto metin = [](TDateTime t) {
            return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
        };
        QMap<QString, Variant> v;
        v.insert(QStringLiteral("Cari_Unvani"), Variant(aUnvan->Caption()));
        v.insert(QStringLiteral("TarihAraligi"),
                 Variant(metin(aTarihAraligi->GetBaslangic()) + QStringLiteral(" - ") +
                         metin(aTarihAraligi->GetBitis())));
        v.insert(QStringLiteral("VadeAraligi"),
                 Variant(metin(aVadeAraligi->GetBaslangic()) + QStringLiteral(" - ") +
                         metin(aVadeAraligi->GetBitis())));
        v.insert(QStringLiteral("RaporAdi"), Variant(QStringLiteral("CARİ HAREKETLER LİSTESİ (TCVKN)")));
        return v;
    };
}

void TCari_Hareket_TCVKN::FrameKontrol1EkranAyarlariDegisti() {
    // One index ties a setting to its two columns. For i = 4, setting 89 names the columns at 37
    // (name) and 27 (code): a value of "Grup" gives the captions "Grup" and "Grup Kodu".
    for (int i = 0; i < 10; ++i) {
        Variant v;
        // The setting number is passed as uint8_t, so a number added to the tables above must not
        // exceed 255.
        ProgramAyarlari::AyarDegeriOku(uint8_t(OzelKodAyarlari[i]), v);
        const QString b = v.isNullOrEmpty() ? QString() : v.toString();
        fSutunlar[size_t(sOzelKodAdi + i)]->SetCaption(b);
        fSutunlar[size_t(sOzelKodKodu + i)]->SetCaption(b + QStringLiteral(" Kodu"));
    }
    for (int i = 0; i < 3; ++i) {
        Variant t, a;
        ProgramAyarlari::AyarDegeriOku(uint8_t(OzelTarihAyarlari[i]), t);
        ProgramAyarlari::AyarDegeriOku(uint8_t(OzelTutarAyarlari[i]), a);
        fSutunlar[size_t(sOzelTarih + i)]->SetCaption(t.isNullOrEmpty() ? QString() : t.toString());
        fSutunlar[size_t(sOzelTutar + i)]->SetCaption(a.isNullOrEmpty() ? QString() : a.toString());
    }
}

// Both ways of choosing an account end here. The number shown is the one the next run filters by,
// so it has to be refreshed whenever the code may have changed.
void TCari_Hareket_TCVKN::VergiNoGoster() {
    Kitaplik::TCariKaydi k;
    const QString kod = aCariKodu->EditText().trimmed();
    // An empty code skips the lookup, and an unknown one makes it fail; either way the label is
    // emptied, and the check at the start of a run then refuses to go on.
    aVergiTCNo->SetCaption(!kod.isEmpty() && Kitaplik::CariKaydiOku(kod, 0, k) ? k.Vergi_No_Tcno : QString());
    Temizle();
    // Setting 117: a newly chosen account is listed at once.
    const bool yeni = kod != fSonKod;
    // Stored before the run starts, so if the run leads back here with the same code, for instance
    // through a change of focus, it does not start a second one. Leaving the editor without
    // changing the code does not query again either.
    fSonKod = kod;
    // The settings source is tested before the setting is read, so without one the list waits for
    // the command.
    if (yeni && !kod.isEmpty() && ProgramAyarlari::AyarKaynagi() && CariEkstresi::OtomatikHazirlaAyari())
        FrameKontrol1->Hazirla();
}

void TCari_Hareket_TCVKN::FrameKontrol1KomutHazirla() {
    // The values are matched to the members by position: the number, both ends of the movement
    // dates, then both ends of the due dates. The account code is left out on purpose of the
    // filter, as other accounts may share the number.
    const CariRaporlari::TTCVKNFiltresi f{aVergiTCNo->Caption(), aTarihAraligi->GetBaslangic(),
                                          aTarihAraligi->GetBitis(), aVadeAraligi->GetBaslangic(),
                                          aVadeAraligi->GetBitis()};
    const CariEkstresi::TEkstre e = CariRaporlari::VergiNoHareketleri(Veritabani(), f);
    Grid()->BeginUpdate();
    Temizle();
    // Zero amounts become blank cells, so a movement with a debit of 100 shows nothing under
    // credit. The running balances in sBakiye and sBakiyeD do not pass through this, because a
    // balance of 0 is a result worth showing.
    auto para = [](Currency c) { return c == Currency() ? Variant::null() : Variant(c); };
    for (const auto& s : e.Satirlar) {
        const int r = SatirEkle();
        auto yaz = [&](int i, const Variant& d) { Yaz(r, fSutunlar[size_t(i)], d); };
        yaz(sSira, Variant(CariEkstresi::SatirNoMetni(s.SiraNo)));
        yaz(sIslemID, Variant(s.IslemID));
        yaz(sTarih, Variant(s.Tarih));
        yaz(sTurKodu, Variant(s.IslemTurKodu));
        yaz(sTurAdi, Variant(s.IslemTurAdi));
        yaz(sCari, Variant(s.CariKod));
        yaz(sSube, Variant(s.CariAdresKodu));
        if (!s.Vadesi.isEmpty()) yaz(sVade, Variant(s.Vadesi));
        yaz(sBelge, Variant(s.BelgeNo));
        yaz(sAciklama, Variant(s.Aciklama));
        yaz(sBorc, para(s.Borc));
        yaz(sAlacak, para(s.Alacak));
        yaz(sBorcB, para(s.BorcBakiye));
        yaz(sAlacakB, para(s.AlacakBakiye));
        yaz(sBakiye, Variant(s.Bakiye));
        yaz(sKur, Variant(s.DovizKuru));
        yaz(sBorcD, para(s.BorcDoviz));
        yaz(sAlacakD, para(s.AlacakDoviz));
        yaz(sBorcBD, para(s.BorcBakiyeDoviz));
        yaz(sAlacakBD, para(s.AlacakBakiyeDoviz));
        yaz(sBakiyeD, Variant(s.BakiyeDoviz));
        // A carried-forward row stands for earlier movements and not for one document, so its
        // currency and original-document cells stay blank.
        if (!s.Devir) {
            yaz(sDoviz, Variant(s.DovizCinsi));
            yaz(sOrjinal, Variant(s.OrjinalBelge));
        }
        for (int i = 0; i < 10; ++i) {
            yaz(sOzelKodKodu + i, Variant(s.OzelKod[i]));
            yaz(sOzelKodAdi + i, Variant(s.OzelKodAdi[i]));
        }
        for (int i = 0; i < 3; ++i) {
            if (!s.OzelTarih[i].isEmpty()) yaz(sOzelTarih + i, Variant(s.OzelTarih[i]));
            if (s.OzelTutar[i] != 0) yaz(sOzelTutar + i, Variant(s.OzelTutar[i]));
        }
        if (!s.IslemTarihi.isEmpty()) yaz(sIslemTarihi, Variant(s.IslemTarihi));
        if (!s.Entegre.isEmpty()) yaz(sEntegre, Variant(s.Entegre));
        // Flags the carried-forward rows in the grid's own data, where the list can tell them from
        // movements.
        yaz(sKoyu, Variant(s.Devir));
    }
    Grid()->EndUpdate();
    // The closing balances: debit less credit of the whole list, the currency one on its side.
    const auto altYaz = [this](int Sutun, const Variant& Deger) {
        // Finds the footer by its column. This works only for columns given a footer in the
        // constructor, which is why the balances have one there with skNone; for a column without
        // one the value is silently dropped.
        const auto& items = Grid()->FooterSummaryItems();
        for (int i = 0; i < int(items.size()); ++i)
            if (items[size_t(i)].Column == fSutunlar[size_t(Sutun)]) Grid()->SetFooterSummaryValue(i, Deger);
    };
    Currency bakiye, doviz;
    for (const auto& s : e.Satirlar) {
        // Carried-forward rows are summed as well, so their debit and credit count towards the
        // closing balance. Debits of 100 and credits of 30 close at 70.
        bakiye += s.Borc - s.Alacak;
        doviz += s.BorcDoviz - s.AlacakDoviz;
    }
    // A cancelled query gets no closing balance. The footers are still written, as null, so that
    // those of the previous run do not remain.
    const bool tamam = !e.Iptal;
    altYaz(sBakiye, tamam ? Variant(bakiye) : Variant::null());
    altYaz(sBakiyeD, tamam ? Variant(doviz) : Variant::null());
    // The currency balance is shown on one side only, and without its sign on the credit side.
    // With 50 debit and 80 credit, doviz is -30: sBakiyeD shows -30, sBorcBD stays blank and
    // sAlacakBD shows 30. A balance of exactly 0 goes to the debit side.
    altYaz(sBorcBD, tamam && doviz >= Currency() ? Variant(doviz) : Variant::null());
    altYaz(sAlacakBD, tamam && doviz < Currency() ? Variant(Currency() - doviz) : Variant::null());
}
