/*
 * Runs a modal list: criteria and search fields go into a query link, the link fills a grid, and
 * the focused row can be chosen, opened in a card, deleted, printed or exported. The link's
 * parameters hold the filter state, so the setters for dates, search text and criteria only change
 * parameters, and the rows follow with the next Hazirla or Yenile. Columns are looked up by the
 * grid's object name followed by the field name. Row actions identify their row by the key in the
 * link's key field, read from the focused record. After a fill, and after a confirmed delete, the
 * Dolduruldu hook lets a list follow its rows.
 */
#include "ui/framework/BazListeFormu.h"

#include "core/lib/MurvaCevirmeler.h"
#include "core/lib/ui/KitaplikUyarilar.h"
#include "core/schema/VeriTasarimi.h"
#include "ui/framework/BazKartFormu.h"
#include "ui/framework/GridYazdir.h"
#include "ui/framework/KartServisleri.h"
#include "ui/framework/RaporAktar.h"

#include <QAction>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace MurvaExpress {

namespace {

// A row's key: none for an empty value, nor for a text that holds no whole number.
std::optional<int> Anahtari(const Variant& Deger) {
    if (Deger.isNullOrEmpty()) return std::nullopt;
    if (Deger.isText()) {
        // toInt reports failure through sayi, so "12a" or a blank text gives none instead of 0,
        // while " 42 " gives 42.
        bool sayi = false;
        const int n = Deger.toString().trimmed().toInt(&sayi);
        return sayi ? std::optional<int>(n) : std::nullopt;
    }
    // A conversion that throws counts as no key, so a scan over the rows in KaydaGit simply goes
    // on to the next one.
    try {
        return Deger.toInt();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

// Link and grid are children of the dialog and are deleted with it. The key field starts as "ID";
// OdakAnahtari and KaydaGit read AnahtarAlan at each call, so a list may set another one after
// construction.
TBazListeFormu::TBazListeFormu(const QString& Tablo, const QString& GridAdi, QWidget* parent)
    : QDialog(parent), fBaglanti(new TvxVeriBaglantisi(this)), fGrid(new TcxGridTableView(this)) {
    fBaglanti->TabloAdi = Tablo;
    fBaglanti->AnahtarAlan = QStringLiteral("ID");
    // Needed before any column is looked up: this name is the prefix of every lookup, so a grid
    // named "gv" is asked for "gvID".
    fGrid->setObjectName(GridAdi);
    fBaglanti->GridView = fGrid;
    fGrid->SetEditing(false);
    fGrid->SetShowGroupByBox(false);
    fGrid->Filtering().SetShowFilterRow(true);
    fGrid->Filtering().SetFilterRowInfoText(QStringLiteral("Arama Yapmak İçin Tıklayınız.."));
    fGrid->IncSearch = true;
    fGrid->OnDblClick = [this](TcxGridTableView*) {
        // SatirAcildi is virtual and called at click time, so a list's override takes effect
        // although the handler is set in the base constructor.
        if (OdakKaydi() >= 0) SatirAcildi();
    };
    fGrid->OnKeyDown = [this](TcxGridTableView*, int Key, Qt::KeyboardModifiers Mod, bool& Handled) {
        // Return and the keypad's Enter both open the row. With a modifier held, or with no
        // focused row, Handled is left untouched.
        if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && Mod == Qt::NoModifier && OdakKaydi() >= 0) {
            Handled = true;
            SatirAcildi();
        }
    };

    fAna = new QVBoxLayout(this);
    fUst = new QHBoxLayout;
    fAna->addLayout(fUst);
    auto* orta = new QHBoxLayout;
    orta->addWidget(fGrid, 1);
    fDugmeler = new QHBoxLayout;
    auto* sag = new QVBoxLayout;
    sag->addLayout(fDugmeler);
    sag->addStretch();
    orta->addLayout(sag);
    fAna->addLayout(orta, 1);
    // A QHBoxLayout turned to run downwards: the buttons stack in a column to the right of the
    // grid, the first one on top.
    fDugmeler->setDirection(QBoxLayout::TopToBottom);
}

TBazListeFormu::TBazListeFormu(const TListeTanimi& Tanim, QWidget* parent)
    : TBazListeFormu(QString::fromLatin1(Tanim.Tablo), QString::fromLatin1(Tanim.GridAdi), parent) {
    setObjectName(QString::fromLatin1(Tanim.Ad));
    setWindowTitle(QString::fromUtf16(Tanim.Baslik));
    SecimListesi = Tanim.Secim;
    resize(Tanim.Genislik, Tanim.Yukseklik);
}

TBazListeFormu::~TBazListeFormu() = default;

void TBazListeFormu::SutunlariKur(std::span<const TListeSutunu> Sutunlar) {
    // The qualified name reaches the namespace's free function; unqualified, the lookup would stop
    // at this method.
    MurvaExpress::SutunlariKur(fGrid, Sutunlar, {.Onek = {}, .EnAzGenislik = 120});
    QStringList alanlar;
    for (const TListeSutunu& s : Sutunlar)
        if (!s.Alansiz) alanlar << QString::fromLatin1(s.Alan);
    // Columns marked Alansiz are in the grid but not in this field list, so the link is not asked
    // for a field that does not exist.
    fBaglanti->Alanlar(alanlar);
}

void TBazListeFormu::SiraNoSutunu(const QString& SutunAdi) {
    TcxGridColumn* c = fGrid->ColumnByName(fGrid->objectName() + SutunAdi);
    // A name without a column is passed over silently, so the columns have to be set up first; the
    // same holds for AltToplam.
    if (!c) return;
    // The record's place plus one: the grid keeps records in the order they were read.
    c->OnGetDisplayText = [](TcxGridColumn*, int Kayit, QString& Metin) {
        // Kayit counts from 0: record 0 shows "1." and record 11 shows "12.".
        Metin = QString::number(Kayit + 1) + u'.';
    };
}

void TBazListeFormu::AltToplam(const QString& Alan, TcxSummaryKind Tur, const QString& Bicim) {
    TcxGridColumn* c = fGrid->ColumnByName(fGrid->objectName() + Alan);
    if (!c) return;
    fGrid->AddFooterSummary(c, Tur, Bicim);
    fGrid->SetShowFooter(true);
}

void TBazListeFormu::KriterEkle(const QString& Alan, TKriterKosulu Kosul, const QString& Parametre,
                                const QString& OnayParametresi, TvxVeriBaglantisiOperator Baglac) {
    TvxVeriBaglantisiKriter* k = fBaglanti->Ayarlar().Kriterler.Add();
    k->AlanAdi = Alan;
    k->Kosul = Kosul;
    // The colon is optional for the caller: "TARIH1" is stored as ":TARIH1", and ":TARIH1" stays
    // as it is.
    k->Deger = Parametre.startsWith(u':') ? Parametre : u':' + Parametre;
    k->OnayKosulu = OnayParametresi;
    k->Operatr = Baglac;
}

void TBazListeFormu::TarihAraligiEkle(const QString& Alan) {
    KriterEkle(Alan, MurvaDB::kkBuyukEsit, QStringLiteral("TARIH1"), QStringLiteral("TARIH1_ONAY"));
    KriterEkle(Alan, MurvaDB::kkKucukEsit, QStringLiteral("TARIH2"), QStringLiteral("TARIH2_ONAY"));
    // Gives all four parameters a value before the first fill. Their names are fixed, so a second
    // date field added this way follows the same range.
    TarihAraligiAyarla(TDateTime(), TDateTime());
}

void TBazListeFormu::OnayliKriterler(std::initializer_list<const char*> Alanlar) {
    for (const char* a : Alanlar) {
        const QString alan = QString::fromLatin1(a);
        // A field "DURUM" gets the parameter "DURUM" and the flag "DURUM_ONAY", the pair that
        // KriterDegeri sets together.
        KriterEkle(alan, MurvaDB::kkEsit, alan, alan + QStringLiteral("_ONAY"));
    }
}

void TBazListeFormu::KriterDegeri(const QString& Parametre, const Variant& Deger, bool Onay) {
    if (Deger.type() == varUString || Deger.type() == varString)
        fBaglanti->StringParametresi(Parametre, Deger.toString());
    else
        fBaglanti->Parametre(Parametre)->SetAsVariant(Deger);
    // The flag's name is derived from the parameter's. A criterion added through KriterEkle with a
    // differently named flag is not switched by this call.
    fBaglanti->Parametre(Parametre + QStringLiteral("_ONAY"))->SetAsBoolean(Onay);
}

// Each side has its own flag: a start date with an empty end sets TARIH1_ONAY true and TARIH2_ONAY
// false, which leaves the range open at the end.
void TBazListeFormu::TarihAraligiAyarla(TDateTime Baslangic, TDateTime Bitis) {
    fBaglanti->Parametre(QStringLiteral("TARIH1"))->SetAsDatetime(Baslangic);
    fBaglanti->Parametre(QStringLiteral("TARIH1_ONAY"))->SetAsBoolean(!Baslangic.isEmpty());
    fBaglanti->Parametre(QStringLiteral("TARIH2"))->SetAsDatetime(Bitis);
    fBaglanti->Parametre(QStringLiteral("TARIH2_ONAY"))->SetAsBoolean(!Bitis.isEmpty());
}

void TBazListeFormu::AramaAlanlari(std::initializer_list<TAramaAlani> Alanlar) {
    // This starts anew with each call, so a second call would join its first field with vboVE
    // again. Fields meant as alternatives belong in one call.
    bool ilk = true;
    for (const TAramaAlani& a : Alanlar) {
        KriterEkle(QString::fromLatin1(a.Alan), MurvaDB::kkContaining, QString::fromLatin1(a.Parametre),
                   QString::fromLatin1(a.Onay), ilk ? vboVE : vboVEYA);
        ilk = false;
        // Only the pointers are copied, not the texts, so Alan, Parametre and Onay must outlive
        // the list, as string literals do.
        fAramaAlanlari << a;
    }
}

void TBazListeFormu::AramaAyarla(const QString& Aranan) {
    const QString Metin = MurvaCevirmeler::MetniBuyut(Aranan.trimmed());
    // The link's own design goes before the default one. Both may be null, and then the lengths
    // given in the search fields decide.
    VeriTasarimi::TVeriTAsarimi* tasarim =
        fBaglanti->VeriTasarimi() ? fBaglanti->VeriTasarimi() : VeriTasarimi::VarsayilanVeriTasarimi;
    QHash<QString, bool> parametreler; // a parameter carries the text while one of its fields takes it
    for (const TAramaAlani& a : std::as_const(fAramaAlanlari)) {
        int uzunluk = a.Uzunluk;
        // A Uzunluk of 0 skips the length check altogether, even where the design knows a size; a
        // positive one is replaced by the design's size when that is found.
        if (uzunluk > 0 && tasarim)
            if (const VeriTasarimi::TFirebirdFieldDef* alan =
                    tasarim->AlanBul(fBaglanti->TabloAdi, QString::fromLatin1(a.Alan));
                alan && alan->Size > 0)
                uzunluk = alan->Size;
        // For a text of 12 characters, a field of 10 is switched off and a field of 30 stays on.
        // An empty text switches every search field off.
        const bool acik = !Metin.isEmpty() && (uzunluk <= 0 || Metin.size() <= uzunluk);
        fBaglanti->Parametre(QString::fromLatin1(a.Onay))->SetAsBoolean(acik);
        // The entry starts as false and collects by OR. If fields of 10 and 30 share a parameter,
        // a text of 12 gives false | true, so the parameter carries the text while the short field
        // stays off by its own flag.
        parametreler[QString::fromLatin1(a.Parametre)] |= acik;
    }
    // Done after the loop, when each parameter's total is known. One that no field takes gets an
    // empty text instead of one too long for it.
    for (auto i = parametreler.cbegin(); i != parametreler.cend(); ++i)
        fBaglanti->StringParametresi(i.key(), i.value() ? Metin : QString());
}

void TBazListeFormu::SiralamaEkle(const QString& Alan, TvxVeriBaglantisiSiralamaYonu Yon) {
    TvxVeriBaglantisiSiralamaAlani* s = fBaglanti->Ayarlar().Siralama.Add();
    s->AlanAdi = Alan;
    s->SiralamaYonu = Yon;
}

void TBazListeFormu::KartAyarla(TBazKartFormu* Kart) {
    // Passing nullptr takes the card away, after which Ekle and Duzelt return false. The QPointer
    // also turns null by itself when the card is deleted elsewhere.
    fKart = Kart;
    fBaglanti->GridDetayVeriBaglantisi = Kart ? Kart->Baglanti() : nullptr;
    // A saved new row finds its place in the list by the list's order.
    if (Kart) Kart->Baglanti()->Ayarlar().Siralama = fBaglanti->Ayarlar().Siralama;
}

QPushButton* TBazListeFormu::Dugme(const QString& Ad, const QString& Baslik, std::function<void()> Isi) {
    auto* d = new QPushButton(Baslik, this);
    d->setObjectName(Ad);
    // Buttons in a QDialog are auto-default, so Enter could press one of them; with this off,
    // Enter is left to the grid for opening the focused row.
    d->setAutoDefault(false);
    // Isi must hold a function, as calling an empty std::function throws.
    connect(d, &QPushButton::clicked, this, [Isi = std::move(Isi)] { Isi(); });
    fDugmeler->addWidget(d);
    fDugmeListesi << d;
    return d;
}

namespace {

// Yetki is looked at only where Yetkili is true; the ytErisim in the other entries is never
// checked.
struct TKomutBilgisi {
    const char* Ad;
    const char16_t* Baslik;
    bool Yetkili; // follows a right
    YetkiKontrol::TYetkiTuru Yetki;
};

TKomutBilgisi KomutBilgisi(TListeKomutu Komut) {
    using namespace YetkiKontrol;
    switch (Komut) {
    case lkTamam:
        return {"btnTamam", u"&Tamam", false, ytErisim};
    case lkEkle:
        return {"btnEkle", u"&Ekle", true, ytKayit};
    case lkDuzelt:
        return {"btnDuzelt", u"&Düzelt", true, ytKayit};
    case lkSil:
        return {"btnSil", u"&Sil", true, ytSil};
    case lkBul:
        return {"btnBul", u"&Bul", false, ytErisim};
    case lkYazdir:
        return {"btnYazdir", u"&Yazdır", true, ytYazdir};
    case lkDisaAktar:
        return {"btnDisaAktar", u"&Dışa Aktar", true, ytYazdir};
    case lkIptal:
        return {"btnIptal", u"&İptal", false, ytErisim};
    case lkKapat:
        return {"btnKapat", u"&Kapat", false, ytErisim};
    }
    // Reached only by a value outside the cases above: it gives a nameless command that needs no
    // right. A new command needs a case here and, unless callers pass Isi, one in KomutlariKur.
    return {"", u"", false, ytErisim};
}

} // namespace

void TBazListeFormu::KomutlariKur(std::initializer_list<TListeDugmesi> Dugmeler) {
    for (const TListeDugmesi& d : Dugmeler) {
        const TKomutBilgisi b = KomutBilgisi(d.Komut);
        // A caller's Isi replaces the base action but not the rights check, which is wrapped
        // around either one below.
        std::function<void()> isi = d.Isi;
        if (!isi) switch (d.Komut) {
            case lkTamam:
                isi = [this] { Sec(); };
                break;
            case lkEkle:
                isi = [this] { Ekle(); };
                break;
            case lkDuzelt:
                isi = [this] { Duzelt(); };
                break;
            case lkSil:
                // Sil is virtual, so the button runs a list's override. Sec, Ekle and Duzelt are
                // not, so a list with its own version of those passes it as Isi.
                isi = [this] { Sil(); };
                break;
            case lkBul:
                isi = [this] { fGrid->ShowFindPanel(); };
                break;
            case lkYazdir:
                isi = [this] { Yazdir(); };
                break;
            case lkDisaAktar:
                isi = [this] {
                    const QString dosya = QFileDialog::getSaveFileName(this, windowTitle(), QString(),
                                                                       QStringLiteral("CSV (*.csv)"));
                    QString hata;
                    // An empty file name means the user cancelled, which ends without a message;
                    // hata is shown only when the export failed.
                    if (!dosya.isEmpty() && !DisaAktar(dosya, &hata))
                        Kitaplik::EkranArayuzu().MesajPenceresi(Variant(hata), QStringLiteral("DİKKAT"),
                                                                Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                                                Kitaplik::dgTamam, nullptr);
                };
                break;
            case lkIptal:
            case lkKapat:
                isi = [this] { reject(); };
                break;
            }
        // The button hides without the right; the command checks it again when it runs.
        QPushButton* dugme = Dugme(d.Ad.isEmpty() ? QString::fromLatin1(b.Ad) : d.Ad,
                                   QString::fromUtf16(b.Baslik), [this, b, isi = std::move(isi)] {
                                       if (!b.Yetkili || YetkiVar(b.Yetki)) isi();
                                   });
        // ErisimDenetle hides buttons through this list. A button made directly with Dugme is not
        // in it and keeps its visibility.
        fKomutDugmeleri.append({d.Komut, dugme});
    }
}

// No right is tied to a context menu command here, so an Isi that needs one has to ask YetkiVar
// itself.
void TBazListeFormu::SagTikKomutu(const QString& Ad, const QString& Baslik, std::function<void()> Isi) {
    auto* a = new QAction(Baslik, this);
    a->setObjectName(Ad);
    connect(a, &QAction::triggered, this, [Isi = std::move(Isi)] { Isi(); });
    fGrid->addAction(a);
    fGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
}

bool TBazListeFormu::YetkiVar(YetkiKontrol::TYetkiTuru Tur) const {
    using namespace YetkiKontrol;
    // Without a screen name or loaded rights everything is granted, so YetkiEkraniAyarla has to
    // come before ErisimDenetle for any button to be hidden.
    if (fYetkiEkrani.isEmpty() || !YetkilerYuklendi()) return true;
    return EkranKomutYetkileri(fYetkiEkrani).contains(Tur);
}

bool TBazListeFormu::ErisimDenetle(Kitaplik::TMesajResmi Resim) {
    if (!YetkiVar(YetkiKontrol::ytErisim)) {
        Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("Uluşmaya Çalıştığınız Ekranı Görme Yetkiniz yok. Lütfen Yöneticinize "
                                   "Başvurunuz.")),
            QStringLiteral("YETKI İHLALİ"), Resim, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
        return false;
    }
    // Visibility is set in both directions, so a button hidden earlier returns once the right is
    // there. Call this after KomutlariKur, as before it there are no buttons to go through.
    for (const auto& [komut, dugme] : fKomutDugmeleri) {
        const TKomutBilgisi b = KomutBilgisi(komut);
        if (b.Yetkili) dugme->setVisible(YetkiVar(b.Yetki));
    }
    return true;
}

bool TBazListeFormu::OnayliSil(const QString& Soru, const QString& Baslik, Kitaplik::TMesajResmi Resim,
                               const std::function<void(int)>& Isi) {
    // Adapts an Isi without a result to the form below: true means the row was deleted, so it
    // leaves the grid unless Isi throws. With Kullanimda empty, no use check takes place.
    return OnayliSil(TSilmeOnayi{.Soru = Soru, .Baslik = Baslik, .Resim = Resim}, [&Isi](int ID) {
        Isi(ID);
        return true;
    });
}

bool TBazListeFormu::OnayliSil(const TSilmeOnayi& Onay, const std::function<bool(int)>& Isi) {
    // Position and key are both taken before any message appears: the key deletes the row in the
    // engine, the position removes it from the grid.
    const int kayit = OdakKaydi();
    const std::optional<int> anahtar = OdakAnahtari();
    if (kayit < 0 || !anahtar || !YetkiVar(YetkiKontrol::ytSil)) return false;
    if (Kitaplik::KayitSilinemezUyarisi(Onay.Kullanimda && Onay.Kullanimda(), Onay.KullanimMetni, fGrid))
        return false;
    if (Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Onay.Soru), Onay.Baslik, Onay.Resim,
                                                {Kitaplik::dgEvet, Kitaplik::dgHayir}, Kitaplik::dgHayir,
                                                nullptr) != Kitaplik::dgEvet)
        return false;
    // Checked again while deleting: a row taken into use meanwhile stays.
    if (!Isi(*anahtar)) {
        Kitaplik::KayitSilinemezUyarisi(true, Onay.KullanimMetni, fGrid);
        return false;
    }
    // The list is not read again here, so the row is taken out by its position and Dolduruldu is
    // called by hand to bring counts and lookups up to date.
    fGrid->DeleteRecord(kayit);
    Dolduruldu();
    return true;
}

QPushButton* TBazListeFormu::DugmeBul(const QString& Ad) const {
    for (QPushButton* d : fDugmeListesi)
        if (d->objectName() == Ad) return d;
    return nullptr;
}

bool TBazListeFormu::Hazirla() {
    // Parameters are the list's state: the link's close after a fill must not lose them.
    QList<std::pair<QString, Variant>> parametreler;
    // Kept by name, so that writing them back does not depend on their positions after the fill.
    for (int i = 0; i < fBaglanti->ParametreSayisi(); ++i)
        parametreler.append({fBaglanti->Parametre(i)->ParametreAdi, fBaglanti->Parametre(i)->AsVariant()});
    const bool sonuc = fBaglanti->Hazirla();
    for (const auto& [ad, deger] : parametreler)
        fBaglanti->Parametre(ad)->SetAsVariant(deger);
    // Runs after a failed query too, so an override must not count on finding rows.
    Dolduruldu();
    return sonuc;
}

// Nothing is read yet: the statement runs with the next Hazirla, after its parameters have been
// set.
void TBazListeFormu::SerbestSorgu(const QStringList& SQL) {
    fBaglanti->AciksaKapat();
    fBaglanti->SetSerbestSQL(true);
    fBaglanti->SetSQL(SQL);
}

bool TBazListeFormu::BulunamazsaEkle(const QString& Aranan, const std::function<bool()>& Ekle) {
    // RecordCount tells of the last fill, so the list must already have been filled with this
    // search.
    if (Aranan.isEmpty() || fGrid->RecordCount() > 0) return true;
    if (Kitaplik::EkranArayuzu().MesajPenceresi(
            Variant(QStringLiteral("İçinde '") + Aranan +
                    QStringLiteral("' kelimesi geçen kayıt bulunamadı. Yeni kayıt oluşturmak istermesiniz.")),
            QStringLiteral("KAYIT BULUNAMADI"), Kitaplik::mrProblem, {Kitaplik::dgEvet, Kitaplik::dgHayir},
            Kitaplik::dgEvet, nullptr) != Kitaplik::dgEvet)
        return false;
    // This is the parameter, which hides the method of the same name. Its result is not used: the
    // list is read again and true returned even when no record was saved.
    Ekle();
    Yenile();
    return true;
}

bool TBazListeFormu::Yenile() {
    // The destructor takes the hourglass down on every way out, an exception included.
    struct TKumSaati {
        TKumSaati() { Kitaplik::EkranArayuzu().KumSaati(true, QStringLiteral("Hazırlanıyor..."), false); }
        ~TKumSaati() { Kitaplik::EkranArayuzu().KumSaati(false, QString(), false); }
    } kumSaati;
    // Read before the fill, which replaces the rows it depends on. The key is used because the
    // same row may come back at another position.
    const std::optional<int> odak = OdakAnahtari();
    const bool sonuc = Hazirla();
    if (odak) KaydaGit(*odak);
    return sonuc;
}

bool TBazListeFormu::Goster() {
    // Clears the result fields before the list shows, so a cancelled list does not hand out the
    // previous choice. Overrides of Secildi must therefore accept -1 as no row.
    Secildi(-1);
    setResult(0);
    return exec() == 1;
}

void TBazListeFormu::Sec() {
    // The grid may keep a focused index past the rows of a fill that found none.
    if (SatirsizSecimIptal && (OdakKaydi() < 0 || OdakKaydi() >= fGrid->RecordCount())) {
        // A focus of 3 left over after a fill of 0 rows gives 3 >= 0, so the list closes as
        // cancelled and Secildi is not called.
        reject();
        return;
    }
    // Before done, so that the result fields are filled when exec returns to Goster. The 1 is the
    // value Goster compares with; reject leaves 0.
    Secildi(OdakKaydi());
    done(1);
}

void TBazListeFormu::SatirAcildi() {
    if (SecimListesi)
        Sec();
    else
        Duzelt();
}

bool TBazListeFormu::Ekle() {
    if (!fKart) return false;
    // Set at each opening, so the card's link points to this list even if it was given another
    // source in between.
    fKart->Baglanti()->KaynakVeriBaglantisi = fBaglanti;
    const bool sonuc = fKart->Ac(-1);
    fGrid->setFocus();
    return sonuc;
}

bool TBazListeFormu::Duzelt() {
    const std::optional<int> anahtar = OdakAnahtari();
    if (!fKart || !anahtar) return false;
    fKart->Baglanti()->KaynakVeriBaglantisi = fBaglanti;
    const bool sonuc = fKart->Ac(*anahtar);
    fGrid->setFocus();
    return sonuc;
}

void TBazListeFormu::KaydaGit(int Anahtar) {
    // The scan does not stop at a match, so among rows with equal keys the last one ends up
    // focused.
    if (TcxGridColumn* c = fGrid->ColumnByName(fGrid->objectName() + fBaglanti->AnahtarAlan))
        for (int k = 0; k < fGrid->RecordCount(); ++k)
            if (const std::optional<int> a = Anahtari(fGrid->Value(k, c->Index())); a && *a == Anahtar)
                fGrid->SetFocusedRecordIndex(k);
}

bool TBazListeFormu::KartlaEkle(TBazKartFormu& Kart) {
    if (!YetkiVar(YetkiKontrol::ytKayit)) return false;
    const bool sonuc = Kart.Ac(-1);
    if (sonuc) {
        // The new row is not in the grid until the list is read again, so the fill comes before
        // the search. A row that the criteria leave out is not found, and the focus stays where
        // the fill put it.
        Hazirla();
        KaydaGit(Kart.KayitID());
    }
    fGrid->setFocus();
    return sonuc;
}

bool TBazListeFormu::KartlaDuzelt(TBazKartFormu& Kart) {
    // Held from before the card opens: a changed row may be sorted elsewhere after the fill, so it
    // is sought again by key.
    const std::optional<int> anahtar = OdakAnahtari();
    if (!anahtar || !YetkiVar(YetkiKontrol::ytKayit)) return false;
    const bool sonuc = Kart.Ac(*anahtar);
    if (sonuc) {
        Hazirla();
        KaydaGit(*anahtar);
    }
    fGrid->setFocus();
    return sonuc;
}

bool TBazListeFormu::Sil() {
    return fBaglanti->Sil();
}

TcxGridColumn* TBazListeFormu::SutunBul(const QString& Alan) const {
    return fGrid->ColumnByName(fGrid->objectName() + Alan);
}

void TBazListeFormu::Uyar(const QString& Mesaj, const QString& Baslik) const {
    Kitaplik::EkranArayuzu().MesajPenceresi(Variant(Mesaj), Baslik, Kitaplik::mrDikkat1, {Kitaplik::dgTamam},
                                            Kitaplik::dgTamam, nullptr);
}

bool TBazListeFormu::SatirSecili(const QString& Mesaj, const QString& Baslik) const {
    if (OdakKaydi() >= 0) return true;
    Uyar(Mesaj, Baslik);
    return false;
}

std::optional<int> TBazListeFormu::OdakAnahtari() const {
    return Anahtari(OdakDegeri(fBaglanti->AnahtarAlan));
}

Variant TBazListeFormu::OdakDegeri(const QString& Alan) const {
    TcxGridColumn* c = SutunBul(Alan);
    const int k = OdakKaydi();
    // Null stands both for no focused row and for a field without a column; OdakAnahtari turns
    // either into no key.
    return c && k >= 0 ? fGrid->Value(k, c->Index()) : Variant::null();
}

std::unique_ptr<GridYazdir::TcxGridFrPrinter> TBazListeFormu::YaziciHazirla() {
    auto yazici = std::make_unique<GridYazdir::TcxGridFrPrinter>();
    yazici->fView = fGrid;
    yazici->fRaporBasligi = windowTitle();
    yazici->fSecenekler = {GridYazdir::gysRaporBasligi, GridYazdir::gysSayfaNumarasi,
                           GridYazdir::gysSistemTarihi};
    yazici->Hazirla();
    // Has to follow Hazirla, and OnizlemeGoster relies on it, because it shows the prepared pages.
    yazici->Report()->prepare();
    return yazici;
}

void TBazListeFormu::Yazdir() {
    // The temporary printer lives until this statement ends, and the preview is modal, so the
    // report outlasts the window that shows it.
    OnizlemeGoster(*YaziciHazirla());
}

void TBazListeFormu::OnizlemeGoster(GridYazdir::TcxGridFrPrinter& Yazici) {
    QDialog onizleme(this);
    onizleme.setWindowTitle(windowTitle());
    auto* p = new report::PreviewWidget(&onizleme);
    p->setReport(Yazici.Report()->prepared());
    (new QVBoxLayout(&onizleme))->addWidget(p);
    onizleme.resize(900, 700);
    onizleme.exec();
}

bool TBazListeFormu::DisaAktar(const QString& Dosya, QString* Hata) {
    return RaporAktar::GridCsvYaz(fGrid, Dosya, Hata);
}

void TBazListeFormu::showEvent(QShowEvent* e) {
    // Left until the list is shown because the columns are declared after the base constructor has
    // run. The flag tells the first showing from later ones of the same instance.
    GridTasariminiIlkGosterimdeYukle(fGrid, fTasarimYuklendi, true);
    QDialog::showEvent(e);
}

} // namespace MurvaExpress
