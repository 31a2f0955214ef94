/*
 * Shows the service products in a searchable list and edits one of them in a card dialog. The
 * list's Execute stores the search text and account, queries, and leaves the chosen code in
 * URUNKODU. Duzelt and Ekle open the shared card through Ac, which loads a record or prepares a
 * new one, and the card's Kontrol writes it to the database. Both forms are single instances that
 * live on between calls, so each opening has to reset what the last one left behind.
 */
#include "modules/service/screens/Form_ServisUrunleri.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/Numaralandirmalar.h"
#include "modules/common/Numaralama.h"
#include "modules/service/ServisUrunleri.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/ListeSutunlari.h"

#include <QFormLayout>
#include <QPushButton>

using namespace MurvaExpress;
namespace su = ServisUrunleri;

namespace {

// Asks the session at each call instead of keeping the pointer. It can be null, so callers test it
// before dereferencing.
fb::Database* Db() {
    return Kitaplik::Oturum().FirmaVeritabani;
}

// Column setup that the date rows of kSutunlar name as their last entry; it shows the day without
// a time.
void Tarih(TcxGridColumn* c) {
    c->SetDisplayFormat(QStringLiteral("dd.MM.yyyy"));
}

// clang-format off
const TListeSutunu kSutunlar[] = {
    {"URUN_KODU", u"Ürün Kodu"},
    {"URUN_ADI", u"Ürün Adı", "String", true, false, 200},
    {"MARKA", u"Markası"},
    {"MODEL", u"Modeli"},
    {"SERI_NO", u"Seri no"},
    {"URUN_GRUP", u"Ürün Grubu"},
    {"CARI_KOD", u"Cari Kodu", "String", false},
    {"ACIKLAMA", u"Açıklama", "String", false},
    {"AKSESUAR", u"Aksesuarları", "String", false},
    {"GARANTI_BASLANGIC", u"Garanti Başlangıç Tarihi", "DateTime", false, false, 0, nullptr, skNone, nullptr, false, -1, Tarih},
    {"GARANTI_BITIS", u"Garanti Bitiş Tarihi", "DateTime", false, false, 0, nullptr, skNone, nullptr, false, -1, Tarih},
    {"ALIS_TARIHI", u"Satın Alma Tarihi", "DateTime", false, false, 0, nullptr, skNone, nullptr, false, -1, Tarih},
    {"ALINAN_YER", u"Satın Alınan Yer", "String", false},
    {"ID", u"ID", "Integer", false},
};
// clang-format on

template <class E> E* Yeni(const char* Ad) {
    // The name is read as Latin-1, so plain ASCII names are expected here.
    auto* e = new E;
    e->setObjectName(QLatin1String(Ad));
    return e;
}

// A text editor that takes no more than its column holds.
TcxTextEdit* Metin(const char* Ad, int Uzunluk) {
    auto* e = Yeni<TcxTextEdit>(Ad);
    e->Properties()->MaxLength = Uzunluk;
    return e;
}

} // namespace

// ---- the card --------------------------------------------------------------------------------

TTeknikServis_Urun_Detay_Sanal::TTeknikServis_Urun_Detay_Sanal(QWidget* parent)
    : TBazSatirDiyalogu(QStringLiteral("TEKNİK SERVİS ÜRÜN KARTI"), parent,
                        {QStringLiteral("&Kaydret"), QStringLiteral("btnKaydet"), false}) {
    setObjectName(QStringLiteral("TeknikServis_Urun_Detay_Sanal"));
    QFormLayout* g = Grup(QStringLiteral("ÜRÜN BİLGİLERİ"));
    // The code is not typed: Ac fills it from the record or with the next number. The names used
    // with Ekle here are the keys by which Ac and Kontrol fetch the editors, so a renamed field
    // must change in all three.
    auto* kod = Yeni<TcxTextEdit>("aKodu");
    kod->SetReadOnly(true);
    Ekle(g, QStringLiteral("aKodu"), QStringLiteral("Ürün Kodu :"), kod);
    Ekle(g, QStringLiteral("aUrunAdi"), QStringLiteral("Ürün Adı :"), Metin("aUrunAdi", 50));
    Ekle(g, QStringLiteral("aMarkasi"), QStringLiteral("Markası :"), Metin("aMarkasi", 50));
    Ekle(g, QStringLiteral("aModeli"), QStringLiteral("Modeli :"), Metin("aModeli", 50));
    Ekle(g, QStringLiteral("aSeriNo"), QStringLiteral("Seri No :"), Metin("aSeriNo", 80));
    g = Grup(QStringLiteral("DİĞER BİLGİLER"));
    auto* grup = Yeni<KodGirisi::TvxKodEdit>("aUrunGrubu");
    // Leaving the field checks a typed code and the button picks one from the list; both use the
    // same group kind, so they must be changed together.
    grup->OnExit = [](KodGirisi::TvxKodEdit* e) {
        KodGirisi::GrupKoduKontrolEt(e, nullptr, gtTsUrunGrubu, Kitaplik::TGrupKaydi());
    };
    // The pointer is captured by value, because the local variable is gone when the constructor
    // returns while the handler is still in use.
    grup->Properties()->OnButtonClick = [grup](TcxCustomEdit*, int) {
        KodGirisi::GrupKoduListedenSec(grup, nullptr, gtTsUrunGrubu, Kitaplik::TGrupKaydi());
    };
    Ekle(g, QStringLiteral("aUrunGrubu"), QStringLiteral("Ürün Grubu :"), grup);
    Ekle(g, QStringLiteral("aAciklama"), QStringLiteral("Açıklama :"), Metin("aAciklama", 100));
    Ekle(g, QStringLiteral("aAksesuar_GY"), QStringLiteral("Aksesuar :"), Yeni<TcxMemo>("aAksesuar_GY"));
    g = Grup(QStringLiteral("SATIN ALMA BİLGİLERİ"));
    Ekle(g, QStringLiteral("aAlinanYer"), QStringLiteral("Satın Alınan Yer :"), Metin("aAlinanYer", 50));
    // The three date fields must really be TcxDateEdit, since Ac and Kontrol cast them with
    // static_cast, which checks nothing at run time.
    Ekle(g, QStringLiteral("aAlisTarihi"), QStringLiteral("Satın Alma Tarihi :"),
         Yeni<TcxDateEdit>("aAlisTarihi"));
    Ekle(g, QStringLiteral("aGarantiBaslangici"), QStringLiteral("Garanti Başlangıç Tarihi :"),
         Yeni<TcxDateEdit>("aGarantiBaslangici"));
    Ekle(g, QStringLiteral("aGarantiBitisi"), QStringLiteral("Garanti Bitiş Tarihi :"),
         Yeni<TcxDateEdit>("aGarantiBitisi"));
}

// Opens the card for a record, or for a new one when Kayit_ID is negative. For a new card CariKodu
// is not set here, so the caller assigns it beforehand. The result is that of Goster.
bool TTeknikServis_Urun_Detay_Sanal::Ac(int Kayit_ID) {
    // The same dialog object serves every card, so values of the previous one have to go first.
    Temizle();
    ID = Kayit_ID;
    if (Db() && Kayit_ID >= 0) {
        if (const std::optional<su::TUrunKarti> k = su::Oku(*Db(), Kayit_ID)) {
            CariKodu = k->CARI_KOD;
            Editor(QStringLiteral("aKodu"))->SetEditValue(Variant(k->URUN_KODU));
            Editor(QStringLiteral("aUrunAdi"))->SetEditValue(Variant(k->URUN_ADI));
            Editor(QStringLiteral("aMarkasi"))->SetEditValue(Variant(k->MARKA));
            Editor(QStringLiteral("aModeli"))->SetEditValue(Variant(k->MODEL));
            Editor(QStringLiteral("aSeriNo"))->SetEditValue(Variant(k->SERI_NO));
            Editor(QStringLiteral("aUrunGrubu"))->SetEditValue(Variant(k->URUN_GRUP));
            Editor(QStringLiteral("aAciklama"))->SetEditValue(Variant(k->ACIKLAMA));
            Editor(QStringLiteral("aAksesuar_GY"))->SetEditValue(Variant(k->AKSESUAR));
            Editor(QStringLiteral("aAlinanYer"))->SetEditValue(Variant(k->ALINAN_YER));
            static_cast<TcxDateEdit*>(Editor(QStringLiteral("aAlisTarihi")))->SetDate(k->ALIS_TARIHI);
            static_cast<TcxDateEdit*>(Editor(QStringLiteral("aGarantiBaslangici")))
                ->SetDate(k->GARANTI_BASLANGIC);
            static_cast<TcxDateEdit*>(Editor(QStringLiteral("aGarantiBitisi")))->SetDate(k->GARANTI_BITIS);
        } else {
            Kitaplik::EkranArayuzu().MesajPenceresi(
                Variant(QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı.")),
                QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1, {Kitaplik::dgTamam}, Kitaplik::dgTamam,
                nullptr);
            // After the message the dialog still opens, now as a new card: the ID of -1 leads to a
            // fresh code below and is what Kontrol hands to Kaydet.
            ID = -1;
        }
    }
    // Covers both a card opened as new and one whose record was not found.
    if (ID < 1 && Db())
        Editor(QStringLiteral("aKodu"))
            ->SetEditValue(Variant(OrtakIslemler::SonrakiServisUrunKodu(*Db(), 1)));
    // The code above is read-only, so typing starts at the name.
    Editor(QStringLiteral("aUrunAdi"))->setFocus();
    return Goster();
}

// Checks the card and also saves it: true is returned only after Kaydet has come back without an
// exception. Without a database it returns false and shows no message of its own.
bool TTeknikServis_Urun_Detay_Sanal::Kontrol() {
    if (!Zorunlu(QStringLiteral("aUrunAdi"), QStringLiteral("Ürün Adı"))) return false;
    if (!Zorunlu(QStringLiteral("aKodu"), QStringLiteral("Ürün Kodu"))) return false;
    if (!Db()) return false;
    su::TUrunKarti k;
    k.ID = ID;
    k.CARI_KOD = CariKodu;
    k.URUN_KODU = Editor(QStringLiteral("aKodu"))->EditText();
    k.URUN_ADI = Editor(QStringLiteral("aUrunAdi"))->EditText();
    k.MARKA = Editor(QStringLiteral("aMarkasi"))->EditText();
    k.MODEL = Editor(QStringLiteral("aModeli"))->EditText();
    k.SERI_NO = Editor(QStringLiteral("aSeriNo"))->EditText();
    k.URUN_GRUP = Editor(QStringLiteral("aUrunGrubu"))->EditText();
    k.ACIKLAMA = Editor(QStringLiteral("aAciklama"))->EditText();
    k.AKSESUAR = Editor(QStringLiteral("aAksesuar_GY"))->EditText();
    k.ALINAN_YER = Editor(QStringLiteral("aAlinanYer"))->EditText();
    k.ALIS_TARIHI = static_cast<TcxDateEdit*>(Editor(QStringLiteral("aAlisTarihi")))->Date();
    k.GARANTI_BASLANGIC = static_cast<TcxDateEdit*>(Editor(QStringLiteral("aGarantiBaslangici")))->Date();
    k.GARANTI_BITIS = static_cast<TcxDateEdit*>(Editor(QStringLiteral("aGarantiBitisi")))->Date();
    try {
        // Kaydet returns the record's ID, which the list's Ekle reads to move to the new row. If
        // it throws, ID keeps its old value, so a further attempt on a new card still counts as
        // new.
        ID = su::Kaydet(*Db(), k);
    } catch (const std::exception& e) {
        // The exception text is decoded as UTF-8 and shown to the user as the reason.
        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(QString::fromUtf8(e.what())),
                                                QStringLiteral("KAYIT YAPILAMADI !"), Kitaplik::mrProblem,
                                                {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return false;
    }
    return true;
}

// ---- the list --------------------------------------------------------------------------------

TTeknikServis_Urun_Liste_Sanal::TTeknikServis_Urun_Liste_Sanal(QWidget* parent)
    : TBazListeFormu(QStringLiteral("TS_URUN"), QStringLiteral("grTsUrunListesi"), parent) {
    setObjectName(QStringLiteral("TeknikServis_Urun_Liste_Sanal"));
    setWindowTitle(QStringLiteral("ÜRÜN LİSTESİ"));
    SecimListesi = true;
    Baglanti()->AnahtarAlan = QStringLiteral("ID");
    // Secildi, Duzelt and Sil read cells of the focused row by these column names, so URUN_KODU,
    // URUN_ADI, SERI_NO and ID must stay in the table even where a column is hidden.
    SutunlariKur(kSutunlar);
    Grid()->IncSearch = true;
    Grid()->SetShowFooter(true);
    Dugme(QStringLiteral("btnIptal"), QStringLiteral("&İptal"), [this] { reject(); });
    Dugme(QStringLiteral("btnTamam"), QStringLiteral("&Tamam"), [this] { Sec(); });
    Dugme(QStringLiteral("btnDuzelt"), QStringLiteral("&Düzelt"), [this] { Duzelt(); });
    Dugme(QStringLiteral("btnEkle"), QStringLiteral("&Ekle"), [this] { Ekle(); });
    Dugme(QStringLiteral("btnSil"), QStringLiteral("&Sil"), [this] { Sil(); });
    resize(900, 460);
}

void TTeknikServis_Urun_Liste_Sanal::Listele() {
    // The search text and account come from the last Execute, so calling this again after adding a
    // card repeats the same search.
    const su::TAramaSorgusu s = su::AramaSorgusu(fAranan, fCari);
    SerbestSorgu({s.SQL});
    // The statement has to be set before its parameters are filled by name, and Hazirla comes
    // last. Each value is passed as text, whatever its type.
    for (const auto& [ad, deger] : s.Parametreler)
        Baglanti()->Parametre(ad)->SetAsString(deger.toString());
    Hazirla();
}

bool TTeknikServis_Urun_Liste_Sanal::Execute(const QString& Aranan, const QString& CariHesap) {
    // Clears the code of an earlier call, so a caller does not take it for a new choice after
    // cancelling.
    URUNKODU.clear();
    fAranan = Aranan;
    fCari = CariHesap;
    Listele();
    Grid()->setFocus();
    return Goster();
}

void TTeknikServis_Urun_Liste_Sanal::Secildi(int Kayit) {
    // Kayit only tells whether there is a choice; the code itself is read from the focused row. A
    // negative value leaves the result empty.
    URUNKODU = Kayit >= 0 ? OdakDegeri(QStringLiteral("URUN_KODU")).toString().trimmed() : QString();
}

void TTeknikServis_Urun_Liste_Sanal::Duzelt() {
    // An empty list or no focused row leaves nothing to edit.
    if (Grid()->RecordCount() == 0 || OdakKaydi() < 0) return;
    TTeknikServis_Urun_Detay_Sanal* kart = TeknikServis_Urun_Detay_SanalOrnegi();
    kart->setWindowTitle(OdakDegeri(QStringLiteral("URUN_ADI")).toString().trimmed());
    // The list is refreshed only when the card was confirmed, so cancelling costs no query.
    if (kart->Ac(OdakDegeri(QStringLiteral("ID")).toInt())) Yenile();
}

void TTeknikServis_Urun_Liste_Sanal::Ekle() {
    TTeknikServis_Urun_Detay_Sanal* kart = TeknikServis_Urun_Detay_SanalOrnegi();
    kart->setWindowTitle(QStringLiteral("YENİ ÜRÜN KARTI"));
    // A card added from a list of one account's cards belongs to that account.
    kart->CariKodu = fCari;
    if (kart->Ac(-1)) {
        // The query must run before the move, because the new row is not in the list until then.
        // kart->ID is the one Kaydet returned.
        Listele();
        KaydaGit(kart->ID);
    }
}

bool TTeknikServis_Urun_Liste_Sanal::Sil() {
    // The test for the database also covers the callback below, which dereferences Db() without a
    // check of its own.
    if (OdakKaydi() < 0 || !Db()) return false;
    // Name and serial number go into the question so the user can tell apart products of the same
    // name.
    const QString soru = OdakDegeri(QStringLiteral("URUN_ADI")).toString().trimmed() + QStringLiteral(" - ") +
                         OdakDegeri(QStringLiteral("SERI_NO")).toString().trimmed() +
                         QStringLiteral(" \rKayıt silinecektir. Onaylıyormusunuz ?");
    return OnayliSil(soru, QStringLiteral("SİLME ONAYI"), Kitaplik::mrSoru,
                     [](int ID) { su::Sil(*Db(), ID); });
}

TTeknikServis_Urun_Detay_Sanal* TeknikServis_Urun_Detay_SanalOrnegi() {
    // QPointer turns null when Qt destroys the dialog, so the next call creates a new one; a plain
    // static pointer would be left dangling. The card has no parent and so does not depend on the
    // list's lifetime.
    static QPointer<TTeknikServis_Urun_Detay_Sanal> d;
    if (!d) d = new TTeknikServis_Urun_Detay_Sanal;
    return d;
}

TTeknikServis_Urun_Liste_Sanal* TeknikServis_Urun_Liste_SanalOrnegi() {
    // Kept the same way as the card: the list with its last search survives between calls until it
    // is destroyed.
    static QPointer<TTeknikServis_Urun_Liste_Sanal> l;
    if (!l) l = new TTeknikServis_Urun_Liste_Sanal;
    return l;
}
