/*
 * Builds the four detail dialogs of a member from tables of field declarations and writes the
 * edited row to its table when saved. The constructor picks the declarations by table; for the
 * enrolment it also puts a group name and a picker on four code fields. Leaving such a field or
 * pressing its button ends in GrupAlani, which reads the code from the editor and shows the name
 * or opens the picker. Each dialog is one shared instance made at its first use, so UyeNo and the
 * other state stay from one opening to the next.
 */
#include "modules/members/screens/UyeDetayDiyaloglari.h"

#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "platform/ui/Editors.h"
#include "platform/ui/LayoutControl.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaExpressEditors.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

using namespace MurvaExpress;
using namespace UyeAltKayitlari;

namespace {

constexpr const char16_t* kTarih = u"dd/MM/yyyy";
// The family card is the one declaration here that is split into pages. This text is a page
// caption with an accelerator, while its group is named GENEL; the next two texts serve as both
// group and page name, so changing one renames both.
constexpr const char16_t* kGenel = u"&Genel";
constexpr const char16_t* kKimlik = u"Kimlik";
constexpr const char16_t* kIletisim = u"İletişim";

// clang-format off
constexpr TAlanTanimi kAile[] = {
    {.Alan = "YAKINLIGI", .Tur = aeSecim, .Grup = u"GENEL", .Baslik = u"Yakınlığı :", .Bayraklar = abZorunlu, .Secenekler = u"Eşi=Eşi;Oğlu=Oğlu;Kızı=Kızı;Annesi=Annesi;Babası=Babası;Akrabası=Akrabası;Yakını Değil=Yakını Değil", .Sayfa = kGenel},
    {.Alan = "NC_TCKIMLIK", .Grup = u"GENEL", .Baslik = u"T.C. Kimlik No :", .Sayfa = kGenel},
    {.Alan = "NC_ADI", .Grup = u"GENEL", .Baslik = u"Adı :", .Bayraklar = abZorunlu, .Sayfa = kGenel},
    {.Alan = "NC_SOYADI", .Grup = u"GENEL", .Baslik = u"Soyadı :", .Bayraklar = abZorunlu, .Sayfa = kGenel},
    {.Alan = "NC_CINSIYETI", .Tur = aeSecim, .Grup = u"GENEL", .Baslik = u"Cinsiyeti :", .Secenekler = u"0=Erkek;1=Kadın", .Sayfa = kGenel},
    {.Alan = "NC_DOGUM_YERI", .Grup = u"GENEL", .Baslik = u"Doğum Yeri :", .Sayfa = kGenel},
    {.Alan = "NC_DOGUM_TARIHI", .Tur = aeTarih, .Grup = u"GENEL", .Baslik = u"Doğum Tarihi :", .Bicim = kTarih, .Sayfa = kGenel},
    {.Alan = "MESLEGI", .Grup = u"GENEL", .Baslik = u"Mesleği :", .Sayfa = kGenel},
    {.Alan = "MESLEK_DETAYLARI", .Grup = u"GENEL", .Baslik = u"Meslek Detayları :", .Sayfa = kGenel},
    {.Alan = "TAHSILI", .Tur = aeSecim, .Grup = u"GENEL", .Baslik = u"Tahsili :", .Secenekler = u"0=Okur Yazarlığı Yok;1=Okur Yazar;2=İlkokul;3=İlköğretim;4=Orta Okul;5=Lise;6=Meslek Lisesi;7=Üniversite (Önlisans);8=Üniversite (Lisans);9=Doktora;10=Öğrenci Değil", .Sayfa = kGenel},
    {.Alan = "NC_BABA_ADI", .Grup = kKimlik, .Baslik = u"Baba Adı :", .Sayfa = kKimlik},
    {.Alan = "NC_ANA_ADI", .Grup = kKimlik, .Baslik = u"Ana Adı :", .Sayfa = kKimlik},
    {.Alan = "NC_UYRUGU", .Grup = kKimlik, .Baslik = u"Uyruğu :", .Sayfa = kKimlik},
    {.Alan = "NC_SERI", .Grup = kKimlik, .Baslik = u"Seri / Sıra No :", .Sayfa = kKimlik},
    {.Alan = "NC_SIRA", .Grup = kKimlik, .Baslik = u"", .Bayraklar = abYanina, .Sayfa = kKimlik},
    {.Alan = "NC_MEDENI_HALI", .Tur = aeSecim, .Grup = kKimlik, .Baslik = u"Medeni Hali :", .Secenekler = u"0=Evli;1=Bekar;2=Boşanmış", .Sayfa = kKimlik},
    {.Alan = "NC_EVLENME_TARIH", .Tur = aeTarih, .Grup = kKimlik, .Baslik = u"Evlenme Tarihi :", .Bicim = kTarih, .Sayfa = kKimlik},
    {.Alan = "NC_DINI", .Grup = kKimlik, .Baslik = u"Dini :", .Sayfa = kKimlik},
    {.Alan = "NC_KAN_GRUBU", .Grup = kKimlik, .Baslik = u"Kan Grubu :", .Sayfa = kKimlik},
    {.Alan = "NC_KAY_YER_IL", .Grup = kKimlik, .Baslik = u"İl :", .Sayfa = kKimlik},
    {.Alan = "NC_KAY_YER_ILCE", .Grup = kKimlik, .Baslik = u"İlçe :", .Sayfa = kKimlik},
    {.Alan = "NC_KAY_YER_MAH_KOY", .Grup = kKimlik, .Baslik = u"Mahalle / Köy :", .Sayfa = kKimlik},
    {.Alan = "NC_CILT", .Grup = kKimlik, .Baslik = u"Cilt :", .Sayfa = kKimlik},
    {.Alan = "NC_AILE_SIRA_NO", .Grup = kKimlik, .Baslik = u"Aile Sıra No :", .Sayfa = kKimlik},
    {.Alan = "NC_SIRA_NO", .Grup = kKimlik, .Baslik = u"Sıra No :", .Sayfa = kKimlik},
    {.Alan = "NC_VER_YER", .Grup = kKimlik, .Baslik = u"Verildiği Yer :", .Sayfa = kKimlik},
    {.Alan = "NC_VERILIS_NEDENI", .Tur = aeSecim, .Grup = kKimlik, .Baslik = u"Veriliş Nedeni :", .Secenekler = u"0=Yenileme;1=Kayıp;2=Doğum", .Sayfa = kKimlik},
    {.Alan = "NC_KAYIT_NO", .Grup = kKimlik, .Baslik = u"Kayıt No :", .Sayfa = kKimlik},
    {.Alan = "NC_VERILIS_TARIH", .Tur = aeTarih, .Grup = kKimlik, .Baslik = u"Veriliş Tarihi :", .Bicim = kTarih, .Sayfa = kKimlik},
    {.Alan = "NC_ONCEKI_SOYADI", .Grup = kKimlik, .Baslik = u"Önceki Soyadı :", .Sayfa = kKimlik},
    {.Alan = "RESIM", .Tur = aeResim, .Grup = kKimlik, .Baslik = u"Resim", .Sayfa = kKimlik},
    {.Alan = "AD_MAHALLE", .Grup = kIletisim, .Baslik = u"Mahalle :", .Sayfa = kIletisim},
    {.Alan = "AD_CADDE", .Grup = kIletisim, .Baslik = u"Cadde :", .Sayfa = kIletisim},
    {.Alan = "AD_SOKAK", .Grup = kIletisim, .Baslik = u"Sokak :", .Sayfa = kIletisim},
    {.Alan = "AD_KAPINO", .Grup = kIletisim, .Baslik = u"Kapı No :", .Sayfa = kIletisim},
    {.Alan = "AD_DAIRENO", .Grup = kIletisim, .Baslik = u"Daire No :", .Sayfa = kIletisim},
    {.Alan = "AD_IL", .Grup = kIletisim, .Baslik = u"İl :", .Sayfa = kIletisim},
    {.Alan = "AD_ILCE", .Grup = kIletisim, .Baslik = u"İlçe :", .Sayfa = kIletisim},
    {.Alan = "AD_TELCEP1", .Grup = kIletisim, .Baslik = u"Cep Telefonu :", .Sayfa = kIletisim},
    {.Alan = "AD_TELEV1", .Grup = kIletisim, .Baslik = u"Ev Telefonu :", .Sayfa = kIletisim},
    {.Alan = "AD_EMAIL", .Grup = kIletisim, .Baslik = u"E Mail :", .Sayfa = kIletisim},
    {.Alan = "AD_WEB", .Grup = kIletisim, .Baslik = u"Web :", .Sayfa = kIletisim},
    {.Alan = "INT_KULL_ADI", .Grup = kIletisim, .Baslik = u"İnt.Kullanıcı Adı :", .Sayfa = kIletisim},
    {.Alan = "NOT1", .Tur = aeMemo, .Grup = kIletisim, .Baslik = u"Notlar :", .Sayfa = kIletisim},
};

// These rows name no page, unlike those of the family card. KONU is the one field flagged as
// required; a duty may be saved without either of its dates as far as these flags go.
constexpr TAlanTanimi kGorev[] = {
    {.Alan = "KONU", .Grup = u"GÖREV", .Baslik = u"Konu :", .Bayraklar = abZorunlu},
    {.Alan = "TARIH_BASLAMA", .Tur = aeTarih, .Grup = u"GÖREV", .Baslik = u"Başlama Tarihi :", .Bicim = kTarih},
    {.Alan = "TARIH_BITIS", .Tur = aeTarih, .Grup = u"GÖREV", .Baslik = u"Bitiş Tarihi :", .Bicim = kTarih},
    {.Alan = "DETAYLARI", .Tur = aeMemo, .Grup = u"GÖREV", .Baslik = u"Görev Detayları :"},
    {.Alan = "DEGERLEME", .Tur = aeMemo, .Grup = u"GÖREV", .Baslik = u"Değerleme Notu :"},
    {.Alan = "SON_DURUM", .Tur = aeMemo, .Grup = u"GÖREV", .Baslik = u"Son Durum :"},
    {.Alan = "OZELKOD1", .Grup = u"GÖREV", .Baslik = u"Özel Kod 1 :"},
    {.Alan = "OZELKOD2", .Grup = u"GÖREV", .Baslik = u"Özel Kod 2 :"},
};

// The choices repeat the same text on both sides of the equals sign, where the family card has
// pairs such as 0=Erkek. Rewording a choice on both sides therefore changes its value along with
// its caption, and rows saved with the earlier text no longer match it.
constexpr TAlanTanimi kIstek[] = {
    {.Alan = "ISTEK_TURU", .Tur = aeSecim, .Grup = u"İSTEK - ÖNERİ", .Baslik = u"İstek Türü :", .Secenekler = u"Şahsına Özel İstek=Şahsına Özel İstek;Başkası Adına Özel İstek=Başkası Adına Özel İstek;Öneri=Öneri;Eleştiri=Eleştiri;Görüş=Görüş"},
    {.Alan = "TARIH", .Tur = aeTarih, .Grup = u"İSTEK - ÖNERİ", .Baslik = u"Tarih :", .Bayraklar = abZorunlu, .Bicim = kTarih},
    {.Alan = "KONU", .Grup = u"İSTEK - ÖNERİ", .Baslik = u"İstek Konusu :", .Bayraklar = abZorunlu},
    {.Alan = "ACIKLAMA", .Tur = aeMemo, .Grup = u"İSTEK - ÖNERİ", .Baslik = u"İstek Hakkında Açıklamalar :"},
    {.Alan = "TARIH_CEVAP", .Tur = aeTarih, .Grup = u"CEVAP", .Baslik = u"Cevap Tarihi :", .Bicim = kTarih},
    {.Alan = "YAPILAN_ISLEM", .Tur = aeMemo, .Grup = u"CEVAP", .Baslik = u"Verilen Cevap  Yapılan İşlem :"},
    {.Alan = "SONUC", .Tur = aeSecim, .Grup = u"CEVAP", .Baslik = u"Sonuç :", .Secenekler = u"Cevap Verilmedi=Cevap Verilmedi;Olumlu Cevap Verildi=Olumlu Cevap Verildi;Olumsuz Cevap Verildi=Olumsuz Cevap Verildi;Şartlı Cevap Verildi=Şartlı Cevap Verildi"},
};

// The four aeButon fields are the ones listed in kKursGruplari. A further button field gets its
// name label and its picker only when it is added there too, because the constructor wires the
// fields from that list.
constexpr TAlanTanimi kKurs[] = {
    {.Alan = "SINIF_ADI", .Tur = aeButon, .Grup = u"KURS / DERS", .Baslik = u"Sınıf Adı :", .Bayraklar = abZorunlu, .Uzunluk = 20},
    {.Alan = "DERS_ADI", .Tur = aeButon, .Grup = u"KURS / DERS", .Baslik = u"Ders Adı :", .Bayraklar = abZorunlu, .Uzunluk = 20},
    {.Alan = "OGETMEN", .Tur = aeButon, .Grup = u"KURS / DERS", .Baslik = u"Öğretmeni :", .Uzunluk = 20},
    {.Alan = "GUN", .Tur = aeSecim, .Grup = u"KURS / DERS", .Baslik = u"Gün :", .Secenekler = u"Belirsiz=Belirsiz;Pazartesi=Pazartesi;Salı=Salı;Çarşamba=Çarşamba;Perşembe=Perşembe;Cuma=Cuma;Cumartesi=Cumartesi;Pazar=Pazar"},
    {.Alan = "BASLAMA_SAATI", .Grup = u"KURS / DERS", .Baslik = u"Başlama Saati :"},
    {.Alan = "BITIS_SAATI", .Grup = u"KURS / DERS", .Baslik = u"Bitiş Saati :", .Bayraklar = abYanina},
    {.Alan = "BASLAMA_TARIHI", .Tur = aeTarih, .Grup = u"KURS / DERS", .Baslik = u"Başlama Tarihi :", .Bicim = kTarih},
    {.Alan = "BITIS_TARIHI", .Tur = aeTarih, .Grup = u"KURS / DERS", .Baslik = u"Bitiş Tarihi :", .Bayraklar = abYanina, .Bicim = kTarih},
    {.Alan = "BASVURU_TARIHI", .Tur = aeTarih, .Grup = u"BAŞVURU", .Baslik = u"Başvuru Tarihi :", .Bicim = kTarih},
    {.Alan = "BASVURU_KARAR_TARIHI", .Tur = aeTarih, .Grup = u"BAŞVURU", .Baslik = u"Karar Tarihi :", .Bicim = kTarih},
    {.Alan = "BASVURU_KARAR_NO", .Grup = u"BAŞVURU", .Baslik = u"Karar No :", .Bayraklar = abYanina},
    {.Alan = "SON_DURUM", .Tur = aeButon, .Grup = u"BAŞVURU", .Baslik = u"Son Durumu :", .Uzunluk = 20},
    {.Alan = "NOTLAR", .Tur = aeMemo, .Grup = u"BAŞVURU", .Baslik = u"Notlar :"},
};
// clang-format on

// The enrolment's fields that name a group, with the group kind of each.
struct TKursGrubu {
    // Must be the Alan of a row in kKurs, since the constructor uses the editor and the layout
    // item of that name without a further check.
    const char* Alan;
    TGrupTuru Tur;
};
constexpr TKursGrubu kKursGruplari[] = {{"SINIF_ADI", gtUyeKursiyerSinifAdi},
                                        {"DERS_ADI", gtUyeKursiyerDersAdi},
                                        {"OGETMEN", gtUyeKursiyerOgretmen},
                                        {"SON_DURUM", gtUyeKursiyerSonDurum}};

// The editor's value as trimmed text, with null and blank input both giving an empty string: " A1
// " gives "A1" and three spaces give "". GrupAlani relies on this to treat a field of spaces as
// one without a code.
QString Metin(TcxCustomEdit* e) {
    return e->EditValue().isNullOrEmpty() ? QString() : e->EditValue().toString().trimmed();
}

} // namespace

// The fields have to be built by AlanlariKur before the group names are added, because the loop
// below looks up their editors and layout items. The base class receives the table's name and its
// key column, ID.
TUyeDetayDiyalogu::TUyeDetayDiyalogu(TAltTablo Tablo, const QString& Ad, const QString& Baslik,
                                     QWidget* parent)
    : TBazKartFormu(TabloAdi(Tablo), QStringLiteral("ID"), parent), fTablo(Tablo) {
    setObjectName(Ad);
    setWindowTitle(Baslik);
    switch (Tablo) {
    case atAile:
        AlanlariKur(kAile, QStringLiteral("a"));
        break;
    case atGorev:
        AlanlariKur(kGorev, QStringLiteral("a"));
        break;
    case atIstek:
        AlanlariKur(kIstek, QStringLiteral("a"));
        break;
    case atKurs:
        AlanlariKur(kKurs, QStringLiteral("a"));
        break;
    }
    if (Tablo == atKurs) {
        // Class, lesson, teacher and final state are group codes: the group's name beside each, its
        // picker behind the button and for a code that names no group.
        for (const TKursGrubu& g : kKursGruplari) {
            const QString alan = QLatin1String(g.Alan);
            auto* ad = new TvxLabel;
            // The label is named after its editor: an editor called X gets a label called XAdi.
            ad->setObjectName(Alanlar().Editor(QLatin1String(g.Alan))->objectName() + QStringLiteral("Adi"));
            fGrupAdlari.insert(alan, ad);
            TdxLayoutItem* o = Alanlar().Oge(alan);
            // The label is created in the field's own layout group and then moved directly behind
            // the field. With the field at index 2 the label goes to 3 and whatever stood at 3
            // moves on.
            o->Parent()->CreateItem(QString(), ad)->MoveTo(o->Parent(), o->Index() + 1);
            // The field name is captured by value because the handler runs long after this loop
            // has ended. Pressing the button passes true, so the picker opens even when the code
            // is already a known one.
            if (auto* e = qobject_cast<TcxCustomTextEdit*>(Alanlar().Editor(QLatin1String(g.Alan))))
                e->Properties()->OnButtonClick = [this, alan](TcxCustomEdit*, int) { GrupAlani(alan, true); };
            // The keyboard focus is held by the line edit inside the editor, so the filter is
            // installed there. The property tells eventFilter which field was left, and one filter
            // can serve all four.
            if (auto* l = Alanlar().Editor(QLatin1String(g.Alan))->findChild<QLineEdit*>()) {
                l->setProperty("kvGrupAlani", alan);
                l->installEventFilter(this);
            }
        }
    }
    TamamIptalDugmeleri(QStringLiteral("&Kaydet"));
    resize(Tablo == atAile ? 620 : 520, Tablo == atAile ? 620 : 460);
}

bool TUyeDetayDiyalogu::eventFilter(QObject* o, QEvent* e) {
    // Focus that goes to a popup, such as the field's context menu, does not count as leaving the
    // field; without this test the check would run while the user is still working in it.
    if (e->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
        const QString alan = o->property("kvGrupAlani").toString();
        // After the editor has posted what was typed.
        if (!alan.isEmpty())
            QTimer::singleShot(0, this, [this, alan] {
                // The dialog may have been closed between the focus change and this call, for
                // instance by its cancel button, and then no picker may appear. Giving this as the
                // timer's context also drops the call if the dialog is destroyed first.
                if (isVisible()) GrupAlani(alan, false);
            });
    }
    // The event is only watched, never swallowed, so the line edit still gets its focus change.
    return TBazKartFormu::eventFilter(o, e);
}

// Posts the typed text, looks the code up and then decides. On leaving, an empty code clears the
// name, a known code shows it and an unknown one goes on to the picker; with Liste true the picker
// opens in all three cases.
void TUyeDetayDiyalogu::GrupAlani(const QString& Alan, bool Liste) {
    TvxLabel* ad = fGrupAdlari.value(Alan);
    TcxCustomEdit* e = Alanlar().Editor(Alan);
    // Only the enrolment dialog fills fGrupAdlari, so for the other tables and for fields without
    // a group the call ends here.
    if (!ad || !e) return;
    // A placeholder start value: a field that passed the test above was entered from
    // kKursGruplari, so the loop always finds its kind.
    TGrupTuru tur = gtUyeKursiyerSinifAdi;
    for (const TKursGrubu& g : kKursGruplari)
        if (Alan == QLatin1String(g.Alan)) tur = g.Tur;
    // Text still being edited is not yet in EditValue; without posting it, Metin would return the
    // code from before the edit.
    if (e->EditModified()) e->PostEditValue();
    const QString kod = Metin(e);
    const QString bulunan = kod.isEmpty() ? QString() : KodGirisi::GrupAdiOku(tur, kod);
    if (!Liste && (kod.isEmpty() || !bulunan.isEmpty())) {
        ad->SetCaption(bulunan);
        return;
    }
    QString secilen;
    // The editor is changed only when the list reports a choice. The current code is handed to the
    // list along with the group kind.
    if (KodGirisi::SecimListesiAc({KodGirisi::slGrup, kod, int(tur), {}}, secilen))
        e->SetEditValue(Variant(secilen));
    // The code is read from the editor again, since it is now either the chosen one or, after a
    // cancel, the text that was there before.
    ad->SetCaption(KodGirisi::GrupAdiOku(tur, Metin(e)));
    // The focus returns to the field after a choice and after a cancel, so leaving it again
    // repeats the check.
    GuvenliOdaklan(e);
}

// Collects the row from the field editors and hands it to SatirYaz with the member's number and
// the row's ID. The caller must have set UyeNo, because the row is attached to its member through
// it.
TKayitSonucu TUyeDetayDiyalogu::KaydiYaz(const TKartDegerleri& Degerler, bool /*Kopya*/) {
    fb::Database* db = Kitaplik::Oturum().FirmaVeritabani;
    // With no firm-year open there is nothing to write to, and the save is reported as given up,
    // not as refused with a message.
    if (!db) return TKayitSonucu::Vazgecildi();
    UyeKarti::TSatir s;
    // The keys are put in upper case, so the row's column names do not depend on how a field
    // declaration spells them.
    Alanlar().DegerleriVer([&s](const QString& a, const Variant& v) { s.insert(a.toUpper(), v); });
    (void)Degerler;
    try {
        return TKayitSonucu::Kaydedildi(SatirYaz(*db, fTablo, UyeNo, s, KayitID()));
    } catch (const std::exception& e) {
        // A failed write becomes a refusal carrying the exception's text, so the error reaches the
        // card form as a result and does not leave this method as an exception.
        return TKayitSonucu::Reddet(QString::fromUtf8(e.what()));
    }
}

TUyeDetayDiyalogu* UyeAileDetay_SanalOrnegi() {
    // Made on the first call and kept for the rest of the run without a parent. Later calls return
    // the same dialog, so a caller must set UyeNo each time and must not delete it.
    static auto* d =
        new TUyeDetayDiyalogu(atAile, QStringLiteral("UyeAileDetay_Sanal"), QStringLiteral("ÜYE AİLE KARTI"));
    return d;
}
TUyeDetayDiyalogu* UyeGorevleri_SanalOrnegi() {
    static auto* d =
        new TUyeDetayDiyalogu(atGorev, QStringLiteral("UyeGorevleri_Sanal"), QStringLiteral("GÖREVLER"));
    return d;
}
TUyeDetayDiyalogu* UyeIstek_SanalOrnegi() {
    static auto* d =
        new TUyeDetayDiyalogu(atIstek, QStringLiteral("UyeIstek_Sanal"), QStringLiteral("İSTEK - ÖNERİ"));
    return d;
}
TUyeDetayDiyalogu* UyeKursiyerDetay_SanalOrnegi() {
    static auto* d = new TUyeDetayDiyalogu(atKurs, QStringLiteral("UyeKursiyerDetay_Sanal"),
                                           QStringLiteral("KURS / DERS DETAYLARI"));
    return d;
}
// Calling this creates just the dialog that is asked for. A new table needs a case here and one in
// the constructor's switch, otherwise it ends at the enrolment dialog and that dialog has no
// fields for it.
TUyeDetayDiyalogu* UyeDetayDiyalogu(TAltTablo Tablo) {
    switch (Tablo) {
    case atAile:
        return UyeAileDetay_SanalOrnegi();
    case atGorev:
        return UyeGorevleri_SanalOrnegi();
    case atIstek:
        return UyeIstek_SanalOrnegi();
    case atKurs:
        break;
    }
    return UyeKursiyerDetay_SanalOrnegi();
}
