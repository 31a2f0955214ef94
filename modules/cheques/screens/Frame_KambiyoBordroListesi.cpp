/*
 * Builds one filter-and-grid screen that serves both the cheque and the note slip lists, the kind
 * being fixed when the screen is made. Hazirla takes a snapshot of the filter editors through
 * Suzgec, checks both date ranges, reads the slips and only then refills the grid. The grid
 * carries two hidden columns, the slip's id and the kind it opens under, and BordroyuAc works from
 * these alone, so the rows need no list kept beside them. The registration at the end hands the
 * module registry a factory for each of the two screens.
 */
#include "modules/cheques/screens/Frame_KambiyoBordroListesi.h"
#include "modules/cheques/screens/AdBellegi.h"
#include "modules/cheques/screens/KambiyoAlani.h"

#include "core/db/KitaplikCari.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/TarihAraliklari.h"
#include "modules/cheques/KambiyoBordroListesi.h"
#include "modules/documents/screens/BelgeAcici.h"
#include "platform/types/Exception.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"
#include "ui/framework/ModulKaydi.h"
#include "ui/framework/NumaraliSatirlar.h"
#include "ui/framework/VxDateEdit.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QVBoxLayout>

using namespace KambiyoBordroListesi;

namespace {

// The account's title, a blank and its contact name.
QString CariEtiketi(const Kitaplik::TCariKaydi& K) {
    // An account without a contact name yields the bare title, so no blank trails it.
    return K.Firma_Yetkilisi.isEmpty() ? K.Unvani : K.Unvani + u' ' + K.Firma_Yetkilisi;
}

} // namespace

// Senet changes captions, object names and the filter's flag; layout, columns and handlers are the
// same for both lists. Nothing is read from the slips here, as the grid stays empty until Hazirla
// runs.
TKambiyoBordroListeEkrani::TKambiyoBordroListeEkrani(bool Senet, QWidget* Parent)
    : TOlcekliFrame(Parent), fSenet(Senet) {
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik =
        Senet ? QStringLiteral("SENET BORDRO LİSTESİ") : QStringLiteral("ÇEK BORDRO LİSTESİ");
    FrameKontrol1->RaporAdi =
        Senet ? QStringLiteral("Senet Bordro Listesi") : QStringLiteral("Çek Bordro Listesi");
    FrameKontrol1->Komutlar = TFrameKomutlari{fkHazirla, fkYazdir, fkBul};
    FrameKontrol1->OnKomutHazirla = [this](QObject*) { Hazirla(); };

    auto* dikey = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    dikey->addLayout(ust);
    // The first prepare lists the slips of the working year.
    const int yil = Kitaplik::Oturum().FirmaYili.CalismaYili;
    aTarih1 = KambiyoEkranlari::BosTarih(this, "aTarih1");
    aTarih2 = KambiyoEkranlari::BosTarih(this, "aTarih2");
    // Without a working year both slip dates keep the state BosTarih gave them. With 2024, for
    // example, the range becomes 1 January to 31 December 2024.
    if (yil > 0) {
        aTarih1->SetDate(TDateTime::fromQDate(QDate(yil, 1, 1)));
        aTarih2->SetDate(TDateTime::fromQDate(QDate(yil, 12, 31)));
    }
    aVade1 = KambiyoEkranlari::BosTarih(this, "aVade1");
    aVade2 = KambiyoEkranlari::BosTarih(this, "aVade2");
    using T = TKambiyoBordroListeEkrani;
    using MurvaExpress::fbBosEtiket;
    static constexpr MurvaExpress::TFiltreSatiri<T> kTarihler[] = {
        MurvaExpress::HazirAlan<T>(u"Tarih Aralığı", nullptr, &T::aTarih1, 0, fbBosEtiket),
        MurvaExpress::HazirAlan<T>(u"Tarih Aralığı", nullptr, &T::aTarih2, 0, fbBosEtiket),
        MurvaExpress::HazirAlan<T>(u"Vade Aralığı", nullptr, &T::aVade1, 0, fbBosEtiket),
        MurvaExpress::HazirAlan<T>(u"Vade Aralığı", nullptr, &T::aVade2, 0, fbBosEtiket),
    };
    // The table holds member pointers only, so the four date editors must have been created before
    // they are read through this.
    MurvaExpress::TFiltreBandi(this, ust).Kur<T>(kTarihler, this);

    ust->addWidget(
        KambiyoEkranlari::CariGrubu(this, QStringLiteral("Cari Hesap"), aCariKodu, aUnvan, CariEtiketi));
    // Leaving the field settles the code in three steps: an empty code clears the title, a known
    // one is replaced by its stored spelling, and an unknown one opens the account list with the
    // typed text still in the field. Nothing is written here when the list is left without a
    // choice.
    aCariKodu->OnExit = [this](KodGirisi::TvxKodEdit*) {
        Kitaplik::TCariKaydi k;
        const QString kod = aCariKodu->EditText().trimmed();
        if (kod.isEmpty()) {
            aUnvan->SetCaption(QString());
        } else if (Kitaplik::CariKaydiOku(kod, 0, k)) {
            aCariKodu->SetEditValue(Variant(k.Kodu));
            aUnvan->SetCaption(CariEtiketi(k));
        } else if (KodGirisi::CariKoduListedenSec(aCariKodu, aUnvan, k)) {
            aCariKodu->SetEditValue(Variant(k.Kodu));
            aUnvan->SetCaption(CariEtiketi(k));
        }
    };

    auto* tur = new QGroupBox(QStringLiteral("Bordro Türü"), this);
    auto* tl = new QVBoxLayout(tur);
    aAlinanlar =
        new QCheckBox(Senet ? QStringLiteral("Müşteri Senetleri") : QStringLiteral("Müşteri Çekleri"), tur);
    aAlinanlar->setObjectName(Senet ? QStringLiteral("aAlinanSenetler") : QStringLiteral("aAlinanCekler"));
    aVerilenler =
        new QCheckBox(Senet ? QStringLiteral("Borç Senetleri") : QStringLiteral("Firma Çekleri"), tur);
    aVerilenler->setObjectName(Senet ? QStringLiteral("aVerilenSenetler") : QStringLiteral("aVerilenCekler"));
    // Both kinds start ticked, so the first listing leaves neither the received nor the issued
    // slips out.
    aAlinanlar->setChecked(true);
    aVerilenler->setChecked(true);
    tl->addWidget(aAlinanlar);
    tl->addWidget(aVerilenler);
    ust->addWidget(tur);
    ust->addStretch(1);

    grListe = new TcxGridTableView(this);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->SetMultiSelect(true);
    constexpr const char* para = "#,##0.00";
    // clang-format off
    static constexpr MurvaExpress::TUyeSutunu<T> kSutunlar[] = {
        {&T::grSN, {.Alan = "SN", .Baslik = u"Sn."}},
        {&T::grIslemID, {.Alan = "IslemID", .Baslik = u"İşlem No", .Tur = "Integer", .Gorunur = false}},
        {&T::grBelgeNo, {.Alan = "BelgeNo", .Baslik = u"Bordro No"}},
        {&T::grTarih, {.Alan = "Tarih", .Baslik = u"Tarih", .Tur = "Date"}},
        {&T::grIslemKodu, {.Alan = "IslemKodu", .Baslik = u"İşlem Türü"}},
        {&T::grIslemKodu2, {.Alan = "IslemKodu2", .Baslik = u"İşlem Türü 2", .Gorunur = false}},
        {&T::grOrjinalDoviz, {.Alan = "OrjinalDoviz", .Baslik = u"Orjinal Belge"}},
        {&T::grDovizCinsi, {.Alan = "DovizCinsi", .Baslik = u"Döviz Cinsi"}},
        {&T::grVade, {.Alan = "Vade", .Baslik = u"Ort. Vadesi", .Tur = "Date"}},
        {&T::grCari, {.Alan = "Cari", .Baslik = u"Cari Hesap"}},
        {&T::grTutar, {.Alan = "Tutar", .Baslik = u"Tutar", .Tur = "Currency", .Bicim = para}},
        {&T::grDovizTutar, {.Alan = "DovizTutar", .Baslik = u"Döviz Tutar", .Tur = "Currency", .Bicim = para}},
        {&T::grAciklama, {.Alan = "Aciklama", .Baslik = u"Açıklama", .Gorunur = false}},
        // The kind the slip opens under: a deleted slip's former kind.
        {&T::grAcilacakKod, {.Alan = "AcilacakKod", .Baslik = u"", .Tur = "Integer", .Gorunur = false}},
    };
    // clang-format on
    MurvaExpress::SutunlariKur(*this, grListe, kSutunlar, {.Onek = QStringLiteral("gr")});
    // Double click and the two Enter keys take the same way into BordroyuAc; other keys are left
    // unhandled for the grid.
    grListe->OnDblClick = [this](TcxGridTableView*) { BordroyuAc(); };
    grListe->OnKeyDown = [this](TcxGridTableView*, int Key, Qt::KeyboardModifiers, bool& Handled) {
        if (Key != Qt::Key_Return && Key != Qt::Key_Enter) return;
        Handled = true;
        BordroyuAc();
    };
    dikey->addWidget(grListe, 1);
}

// Copies the editors into a plain value, so the query works on one fixed state. Dates go over as
// the editors give them, and the account code is trimmed so that a field of blanks counts as no
// account.
KambiyoBordroListesi::TBordroSuzgeci TKambiyoBordroListeEkrani::Suzgec() const {
    TBordroSuzgeci s;
    s.Senet = fSenet;
    s.Alinan = aAlinanlar->isChecked();
    s.Verilen = aVerilenler->isChecked();
    s.Tarih1 = aTarih1->Date();
    s.Tarih2 = aTarih2->Date();
    s.Vade1 = aVade1->Date();
    s.Vade2 = aVade2->Date();
    s.CariKod = aCariKodu->EditText().trimmed();
    return s;
}

// The grid is touched only after the ranges were accepted and the read succeeded. A false answer
// therefore leaves the former rows on the screen, as they were before the call.
bool TKambiyoBordroListeEkrani::Hazirla() {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    if (!db) return false;
    const TBordroSuzgeci s = Suzgec();
    if (!TarihAraliklari::TarihAraligiKontrol(s.Tarih1, s.Tarih2) ||
        !TarihAraliklari::TarihAraligiKontrol(s.Vade1, s.Vade2))
        return false;
    std::vector<OrtakIslemler::TIslemListesiKaydi> bordrolar;
    try {
        bordrolar = Bordrolar(*db, s);
    } catch (const Exception& e) {
        Kitaplik::Bildir(e.message(), QStringLiteral("DİKKAT !"), Kitaplik::mrHata);
        return false;
    }
    TAdBellegi unvan = CariUnvanlari();
    // The position is remembered before the refill, because the new rows may be fewer or in
    // another order; it is the row number that is kept, not the slip.
    const int odak = grListe->FocusedRecordIndex();
    NumaraliSatirlariDoldur(
        grListe, bordrolar, grSN, [&](const auto& yaz, const OrtakIslemler::TIslemListesiKaydi& b) {
            yaz(grIslemID, Variant(b.ISLEM_ID));
            yaz(grBelgeNo, Variant(b.BELGE_NO));
            yaz(grTarih, KambiyoEkranlari::TarihHucresi(b.TARIH));
            yaz(grIslemKodu, Variant(IslemKoduMetni(TIslemKodlari(b.ISLEM_KODU))));
            // Notes show the second kind as its text, cheques show the stored number itself.
            yaz(grIslemKodu2,
                fSenet ? Variant(IslemKoduMetni(TIslemKodlari(b.ISLEM_KODU2))) : Variant(b.ISLEM_KODU2));
            // Only the value 1 counts as foreign currency; any other value is shown as local.
            yaz(grOrjinalDoviz,
                Variant(b.ORJINAL_DOVIZ == 1 ? QStringLiteral("Döviz") : QStringLiteral("Yerel Para")));
            yaz(grDovizCinsi, Variant(DovizKoduMetni(b.DOVIZ_CINSI)));
            yaz(grVade, KambiyoEkranlari::TarihHucresi(b.VADE));
            yaz(grCari, Variant(unvan(b.CARI_KOD)));
            yaz(grTutar, Variant(b.TUTAR));
            yaz(grDovizTutar, Variant(b.DOVIZ_TUTAR));
            yaz(grAciklama, Variant(b.ACIKLAMA));
            // A slip of kind 66 whose ISLEM_KODU2 is 25 gets 25 here and opens on the screen of
            // kind 25. A slip of kind 34 simply gets 34.
            yaz(grAcilacakKod, Variant(b.ISLEM_KODU == 66 ? b.ISLEM_KODU2 : b.ISLEM_KODU));
        });
    // The test for rows is needed because std::clamp must not be given an upper bound below its
    // lower one, as 0 and -1 would be for an empty list. With 5 new rows, a former focus of 7
    // becomes 4 and a former -1 becomes 0.
    if (grListe->RecordCount() > 0)
        grListe->SetFocusedRecordIndex(std::clamp(odak, 0, grListe->RecordCount() - 1));
    return true;
}

// Id and kind come from the hidden columns of the focused row, so both must stay filled even
// though nobody sees them. Without a focused row nothing opens.
void TKambiyoBordroListeEkrani::BordroyuAc() {
    const int r = grListe->FocusedRecordIndex();
    if (r < 0 || r >= grListe->RecordCount()) return;
    BelgeAcici::BelgeyiAc(grListe->Value(r, grIslemID->Index()).toInt(),
                          grListe->Value(r, grAcilacakKod->Index()).toInt());
}

// The table of factories is built once and handed over at every call. Each factory names its
// widget with the same text it is registered under, so the two must be changed together.
void KambiyoBordroListeleriniKaydet() {
    static const std::vector<TFrameSinifi> siniflar = {
        {QStringLiteral("TCek_BordroListesi"),
         [] {
             QWidget* w = new TCek_BordroListesi;
             EkranAdiVer(w, QStringLiteral("TCek_BordroListesi"));
             return w;
         }},
        {QStringLiteral("TSenetBordroListesi"),
         [] {
             QWidget* w = new TSenetBordroListesi;
             EkranAdiVer(w, QStringLiteral("TSenetBordroListesi"));
             return w;
         }},
    };
    for (const TFrameSinifi& s : siniflar)
        ModulKaydi::EkranSinifiEkle(s);
}
