/*
 * Builds, loads and saves the settings dialog, whose general and account-code tabs are generated
 * from row tables instead of being laid out by hand. The column name of a row ties everything
 * together: it is the key of its editor, of its value in fSatir and of the column written.
 * AyarlariYukle fills the editors while fYukleniyor silences their change signals; afterwards an
 * edit enables the save button. btnKaydetClick writes the database row first and then passes the
 * new values to the rest of the program and to the workstation's own settings. The e-signature tab
 * has its own load and its own change flag, because its values live outside the row.
 */
#include "app/Form_Ayarlar.h"

#include "app/Form_AyarlarSatirlari.h"
#include "app/start/OturumAyarlari.h"
#include "core/db/KitaplikFinans.h"
#include "core/db/VeriKatmani.h"
#include "core/db/VeritabaniDenetimi.h"
#include "core/lib/Donusumler.h"
#include "core/lib/EImzaAyarlari.h"
#include "core/lib/KitaplikCalismaDegerleri.h"
#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikGizliDeger.h"
#include "core/lib/KitaplikMuhasebeKodu.h"
#include "core/lib/KitaplikOturum.h"
#include "core/lib/KitaplikOturumAyarlari.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/lib/ProgramAyarlari.h"
#include "core/schema/AyarlarTablosu.h"
#include "core/schema/FirmaTohumlari.h"
#include "einvoice/integration/DijitalImza.h"
#include "einvoice/integration/EntegratorBaglantisi.h"
#include "modules/accounts/screens/GelirGiderEkranlari.h"
#include "modules/common/ListeDolduruculari.h"
#include "modules/common/Ortak.h"
#include "modules/ledger/HesapKoduSablonlari.h"
#include "platform/firebird/Database.h"
#include "platform/os/SettingsStore.h"
#include "ui/framework/FiltreBandi.h"
#include "ui/framework/KavDataListeleri.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpress.h"
#include "ui/framework/MurvaFrames.h"
#include "ui/framework/YetkiKontrol.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace AyarlarSatirlari;
using Kitaplik::EkranArayuzu;

namespace {

// These are not only captions. They are the item data of the yes/no rows and so the very text
// written to the database; changing them would change what is stored and what is recognised on
// loading.
const QString kEvet = QStringLiteral("Evet"), kHayir = QStringLiteral("Hayır");

// What an empty yes/no column means: as the program reads that setting (some read an empty one as
// yes), "Hayır" for a column no setting reads.
QString BosEvetHayir(const QString& Alan) {
    // Searches the setting that reads this column and runs null through the same conversion the
    // program uses, so the screen cannot show a different default from the one in effect. Settings
    // without a rule are passed over, and the first match decides.
    for (int no = 0; no <= ProgramAyarlari::EnBuyukAyarNo; ++no) {
        const ProgramAyarlari::TAyarTanimi* t = ProgramAyarlari::AyarTanimi(no);
        if (!t || t->Kural == ProgramAyarlari::TAyarKurali::Yok || Alan != QLatin1String(t->Alan)) continue;
        const Variant v = ProgramAyarlari::AyarDegeriCevir(*t, Variant::null());
        return v.type() == varBoolean && v.toBool() ? kEvet : kHayir;
    }
    return kHayir;
}

// The value rights of the screen; a right nobody set reads as its registered default.
bool YetkiDogru(const char* Ad, bool Varsayilan) {
    // Three cases end in the given default: no value, an empty value, and a value that does not
    // convert to a yes or no. The default thus decides whether an unset right allows or forbids.
    const Variant v = YetkiKontrol::YetkiDegeri(QString::fromLatin1(Ad));
    if (v.isNullOrEmpty()) return Varsayilan;
    try {
        return v.toBool();
    } catch (const std::exception&) {
        return Varsayilan;
    }
}

// Ties the hourglass to a scope. Every way out of the function, an exception included, closes it
// again, so opening and closing stay paired.
struct TKumSaati {
    explicit TKumSaati(const QString& Aciklama = QString()) { MurvaExpress::KumSaatiAc(Aciklama); }
    ~TKumSaati() { MurvaExpress::KumSaatiKapat(); }
};

// Returns a pointer into the row table itself, so the table must outlive the call. Heading rows
// are found as well; they have no editor, and callers test for that separately.
const TAyarSatiri* SatirTanimi(const QString& Alan) {
    for (const TAyarSatiri& s : GenelSatirlar())
        if (QLatin1String(s.Alan) == Alan) return &s;
    return nullptr;
}

// "A|B|C" gives three options. A row without options gives an empty list, not a list with one
// empty text.
QStringList Secenekler(const TAyarSatiri& s) {
    return s.Secenekler ? QString::fromUtf16(s.Secenekler).split(u'|') : QStringList();
}

// The languages' combo box as the shared list filler sees it: each language with its flag.
class TDilKutusu final : public OrtakIslemler::IResimliListe {
public:
    explicit TDilKutusu(QComboBox* k) : fKutu(k) {}
    void OgeleriTemizle() override { fKutu->clear(); }
    void BayrakResimleriniKullan() override { fKutu->setIconSize(QSize(16, 11)); }
    // The value is stored as an int because loading looks languages up by int and saving reads the
    // item data back as int. A language without a flag image is added by name alone.
    void OgeEkle(const Variant& Deger, const QString& Aciklama, int Resim) override {
        const QPixmap bayrak = KavData::DilBayragi(Resim);
        if (bayrak.isNull())
            fKutu->addItem(Aciklama, Deger.toString().trimmed().toInt());
        else
            fKutu->addItem(QIcon(bayrak), Aciklama, Deger.toString().trimmed().toInt());
    }

private:
    QComboBox* fKutu;
};

// The caption of a stored language the list lacks, as the other-language fields name it.
class TDilBasligi final : public OrtakIslemler::IDilBasligi {
public:
    void BaslikAyarla(const QString& b) override { Baslik = b; }
    void BayrakAyarla(int r) override { Bayrak = KavData::DilBayragi(r); }
    // This caption stays when no language module is there to set another one.
    QString Baslik = QStringLiteral("Diğer Dil ");
    QPixmap Bayrak;
};

// Index of an item by its data; -1 when none.
int VeriIndeksi(const QComboBox* k, const QVariant& v) {
    // With duplicate data the first item wins. Callers depend on -1 for a value that is not
    // listed: they then add it or fall back to a default.
    for (int i = 0; i < k->count(); ++i)
        if (k->itemData(i) == v) return i;
    return -1;
}

// The order is the meaning. KartKodlariniSil uses its argument 0 to 3 both as the index here and
// as the kind of card to clear, so a question moved to another place would ask about one table and
// empty another.
const char16_t* const kKartSorulari[] = {
    u"Tüm Cari hesap kartlarındaki Muhasebe Bağlantı Kodları Sıfırlanacaktır. Onaylıyormusunuz ?",
    u"Tüm Banka hesap kartlarındaki Muhasebe Bağlantı Kodları Sıfırlanacaktır. Onaylıyormusunuz ?",
    u"Tüm Stok hesap kartlarındaki Muhasebe Bağlantı Kodları Sıfırlanacaktır. Onaylıyormusunuz ?",
    u"Tüm Kasa hesap kartlarındaki Muhasebe Bağlantı Kodları Sıfırlanacaktır. Onaylıyormusunuz ?",
};

} // namespace

QString GosterilenTema(const Variant& Tema) {
    // " 12 " becomes "12"; empty text, blanks and anything over three characters become "0". A
    // short unknown value such as "99" passes unchanged, and AyarlariYukle adds it to the list.
    const QString t = Tema.isNullOrEmpty() ? QString() : Tema.toString().trimmed();
    return t.isEmpty() || t.size() > 3 ? QStringLiteral("0") : t;
}

// ---- building -------------------------------------------------------------------------------------

TAyarlar_Sanal::TAyarlar_Sanal(const TAyarlarOrtami& Ortam, QWidget* parent)
    : QDialog(parent), fOrtam(Ortam) {
    setObjectName(QStringLiteral("Ayarlar_Sanal"));
    setWindowTitle(QStringLiteral("AYARLAR / PARAMETRELER"));
    auto* lay = new QVBoxLayout(this);
    fSayfa = new QTabWidget(this);
    fSayfa->setObjectName(QStringLiteral("Sayfa"));
    lay->addWidget(fSayfa);
    // The tabs come before the buttons, so no editor may report a change during building: Degisti
    // uses fKaydet, which does not exist yet. The builders therefore give their editors the
    // starting state first and connect the change signals afterwards.
    GenelSekmeyiKur();
    TemaSekmesiniKur();
    EntegrasyonSekmesiniKur();
    EImzaSekmesiniKur();
    BakimSekmesiniKur();
    auto* alt = new QHBoxLayout;
    fVarsayilan = new QPushButton(QStringLiteral("&Varsayılan Ayarlara Dön"), this);
    fVarsayilan->setObjectName(QStringLiteral("btnVarsayilanaDon"));
    fKaydet = new QPushButton(QStringLiteral("&Kaydet"), this);
    fKaydet->setObjectName(QStringLiteral("btnKaydet"));
    fKaydet->setEnabled(false);
    alt->addWidget(fVarsayilan);
    alt->addStretch();
    alt->addWidget(fKaydet);
    lay->addLayout(alt);
    connect(fKaydet, &QPushButton::clicked, this, [this] { btnKaydetClick(); });
    connect(fVarsayilan, &QPushButton::clicked, this, [this] { btnVarsayilanaDonClick(); });
    // Connected after both buttons exist, because SayfaChange shows or hides fVarsayilan.
    connect(fSayfa, &QTabWidget::currentChanged, this, [this] { SayfaChange(); });

    // FormCreate: the tabs by the user's rights, the lock-date row by its own, the theme tab first.
    fSayfa->setTabVisible(fSayfa->indexOf(fGenel), YetkiDogru("TSeceneklerGenel", true));
    fSayfa->setTabVisible(fSayfa->indexOf(fEntegrasyon), YetkiDogru("TSeceneklerEntegrasyon", true));
    fSayfa->setTabVisible(fSayfa->indexOf(fEImza), YetkiDogru("TSeceneklerEImza", true));
    // The pointer is set only if the row table holds the lock-date column. Hiding the row leaves
    // its editor in place, and the date is saved unchanged.
    if (fKilitTarihiSatiri) fKilitTarihiSatiri->setHidden(!YetkiDogru("TKilitTarihiDegissin", true));
    fSayfa->setCurrentWidget(fTema);
    resize(900, 640);
}

TAyarlar_Sanal::~TAyarlar_Sanal() = default;

// Turns each entry of GenelSatirlar into a tree row with the editor its kind asks for. The kind
// decides the widget class here, and EditorDegeri and EditorDegeriAyarla cast back to that class
// without checking. A new kind, or another widget for an old one, must be changed in all three
// switches together.
void TAyarlar_Sanal::GenelSekmeyiKur() {
    fGenel = new QWidget(this);
    fGenel->setObjectName(QStringLiteral("tsGenel"));
    auto* lay = new QVBoxLayout(fGenel);
    fGrid = new QTreeWidget(fGenel);
    fGrid->setObjectName(QStringLiteral("grAyarlar"));
    fGrid->setColumnCount(2);
    fGrid->setHeaderLabels({QStringLiteral("Özellik"), QStringLiteral("Değer")});
    fGrid->header()->setSectionResizeMode(0, QHeaderView::Interactive);
    fGrid->header()->resizeSection(0, 420);
    fGrid->setUniformRowHeights(false);
    lay->addWidget(fGrid);
    fSayfa->addTab(fGenel, QStringLiteral("Genel &Aylarlar"));

    QHash<QString, QTreeWidgetItem*> kategoriler;
    // Walks a path such as "A|B|C" under the keys "A", "A|B" and "A|B|C", makes the nodes that are
    // still missing and returns the last one. Rows with a common beginning so share their parents,
    // and two nodes of the same name under different parents stay apart.
    auto kategori = [&](const QString& Yol) {
        QTreeWidgetItem* ust = nullptr;
        QString yol;
        for (const QString& parca : Yol.split(u'|')) {
            yol += (yol.isEmpty() ? QString() : QStringLiteral("|")) + parca;
            // A reference into the hash, so the new node is stored by assigning to it. It must not
            // be used after the next lookup, which may insert and move the entries.
            QTreeWidgetItem*& k = kategoriler[yol];
            if (!k) {
                k = ust ? new QTreeWidgetItem(ust, {parca}) : new QTreeWidgetItem(fGrid, {parca});
                k->setFirstColumnSpanned(true);
                QFont f = k->font(0);
                f.setBold(true);
                k->setFont(0, f);
                k->setExpanded(true);
            }
            ust = k;
        }
        return ust;
    };
    for (const TAyarSatiri& s : GenelSatirlar()) {
        QTreeWidgetItem* ust = kategori(QString::fromUtf16(s.Kategori));
        auto* satir = new QTreeWidgetItem(ust, {QString::fromUtf16(s.Baslik)});
        const QString alan = QString::fromLatin1(s.Alan);
        satir->setData(0, Qt::UserRole, alan);
        // A heading has no value: it gets no editor, is missing from fEditorler and is skipped on
        // saving.
        if (s.Tur == etBaslik) continue;
        QWidget* e = nullptr;
        switch (s.Tur) {
        case etEvetHayir:
        case etListe: {
            auto* k = new QComboBox;
            if (s.Tur == etEvetHayir) {
                k->addItem(QStringLiteral("✔ Evet"), kEvet);
                k->addItem(QStringLiteral("✘ Hayır"), kHayir);
            } else {
                // An item's stored text is its text up to a blank and an opening bracket.
                for (const QString& o : Secenekler(s))
                    k->addItem(o, o.section(QStringLiteral(" ("), 0, 0));
            }
            // Nothing is chosen until the row is loaded. This happens before the connect, so it
            // does not count as a change.
            k->setCurrentIndex(-1);
            connect(k, &QComboBox::currentIndexChanged, this, [this] { Degisti(); });
            e = k;
            break;
        }
        case etIndeks: {
            auto* k = new QComboBox;
            // The stored value is the option's position, counted from 0. Adding an option in the
            // middle or sorting the list would give rows already stored another meaning; new
            // options belong at the end.
            const QStringList o = Secenekler(s);
            for (int i = 0; i < o.size(); ++i)
                k->addItem(o[i], i);
            k->setCurrentIndex(-1);
            connect(k, &QComboBox::currentIndexChanged, this, [this] { Degisti(); });
            e = k;
            break;
        }
        case etParaBirimi: {
            auto* k = new QComboBox;
            for (int i = 0; i < DovizCinsiAdedi; ++i)
                k->addItem(DovizKoduMetni(i), i);
            k->setCurrentIndex(-1);
            connect(k, &QComboBox::currentIndexChanged, this, [this] { Degisti(); });
            e = k;
            break;
        }
        case etDil: {
            auto* k = new QComboBox;
            // A placeholder list: AyarlariYukle replaces it with the shared module's languages. If
            // that fails, this one entry remains the choice.
            k->addItem(QStringLiteral("Yok"), 0);
            connect(k, &QComboBox::currentIndexChanged, this, [this] { Degisti(); });
            e = k;
            break;
        }
        case etOran: {
            auto* d = new QDoubleSpinBox;
            d->setDecimals(2);
            d->setRange(0, 9999.99); // "0.00", at most 7 characters
            d->setPrefix(QStringLiteral("%"));
            connect(d, &QDoubleSpinBox::valueChanged, this, [this] { Degisti(); });
            e = d;
            break;
        }
        case etPara: {
            auto* d = new QDoubleSpinBox;
            d->setDecimals(2);
            d->setRange(-1e12, 1e12);
            d->setGroupSeparatorShown(true);
            connect(d, &QDoubleSpinBox::valueChanged, this, [this] { Degisti(); });
            e = d;
            break;
        }
        case etTamsayi: {
            auto* d = new QSpinBox;
            // For a whole number the row's Uzunluk is the largest value allowed, not a count of
            // characters. A stored value above it would be cut to the limit by the spin box.
            d->setRange(0, s.Uzunluk);
            connect(d, &QSpinBox::valueChanged, this, [this] { Degisti(); });
            e = d;
            break;
        }
        case etTarih: {
            auto* d = new QDateEdit;
            d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
            d->setCalendarPopup(true);
            // The minimum date below stands for "no date". The spin box shows the special text in
            // its place, and that text is one blank because an empty one would switch the feature
            // off. EditorDegeri turns the minimum date back into null.
            d->setSpecialValueText(QStringLiteral(" "));
            d->setMinimumDate(QDate(1899, 12, 30));
            connect(d, &QDateEdit::dateChanged, this, [this] { Degisti(); });
            e = d;
            if (alan == u"TARIH_KILITLEME") fKilitTarihiSatiri = satir;
            break;
        }
        case etCokSatir: {
            auto* m = new QPlainTextEdit;
            m->setTabChangesFocus(false);
            m->setFixedHeight(110);
            connect(m, &QPlainTextEdit::textChanged, this, [this] { Degisti(); });
            e = m;
            // The editor is 110 high; 4 more keep it clear of the row's edges.
            satir->setSizeHint(1, QSize(0, 114));
            break;
        }
        case etKod: {
            // The editor here is a container around the field and its button. Code that wants the
            // text must look for the QLineEdit inside it, and the focus proxy sends the keyboard
            // there.
            auto* kap = new QWidget;
            auto* h = new QHBoxLayout(kap);
            h->setContentsMargins(0, 0, 0, 0);
            auto* l = new QLineEdit(kap);
            l->setObjectName(alan);
            l->setMaxLength(s.Uzunluk);
            auto* b = new QToolButton(kap);
            b->setText(QStringLiteral("…"));
            h->addWidget(l);
            h->addWidget(b);
            // The signal reports typing only. A code put in by HesapKoduSec does not raise it, so
            // that method marks the change itself.
            connect(l, &QLineEdit::textEdited, this, [this] { Degisti(); });
            connect(b, &QToolButton::clicked, this, [this, alan] { HesapKoduSec(alan); });
            kap->setFocusProxy(l);
            e = kap;
            break;
        }
        default: {
            auto* l = new QLineEdit;
            // A length of 0 or less means no limit of the row's own.
            if (s.Uzunluk > 0) l->setMaxLength(s.Uzunluk);
            if (s.Tur == etSifre) {
                l->setEchoMode(QLineEdit::Password);
                connect(l, &QLineEdit::textEdited, this, [this, alan] { SifreDegisti(alan); });
            }
            if (s.Tur == etBuyukMetin)
                connect(l, &QLineEdit::textEdited, l, [l](const QString& t) {
                    // The text is converted while it is typed. setText does not raise textEdited,
                    // so there is no loop, but it moves the cursor to the end; the old position is
                    // put back so that typing in the middle goes on where it was.
                    const QString b = Donusumler::BuyukHarfTR(t);
                    if (b != t) {
                        const int c = l->cursorPosition();
                        l->setText(b);
                        l->setCursorPosition(c);
                    }
                });
            connect(l, &QLineEdit::textEdited, this, [this] { Degisti(); });
            e = l;
            break;
        }
        }
        fGrid->setItemWidget(satir, 1, e);
        // The column name is the only key to the editor. Two rows with the same column would leave
        // the first one without loading or saving.
        fEditorler.insert(alan, e);
    }
    // "Gizle / Göster" and "Tesilm Carisi" start collapsed.
    for (const char16_t* k :
         {u"Gizle / Göster",
          u"KULLANICI TANIMLI ALANLAR (Özel Alanlar)|CARİ HESAP ÖZEL ALANLAR|Tesilm Carisi"})
        if (QTreeWidgetItem* i = kategoriler.value(QString::fromUtf16(k))) i->setExpanded(false);
}

// The tab for the user's colour scheme and the scaling of this workstation. Neither is part of the
// settings row: the scheme goes through the hooks TemaOku and TemaYaz, the scaling through the
// workstation's settings store.
void TAyarlar_Sanal::TemaSekmesiniKur() {
    fTema = new QWidget(this);
    fTema->setObjectName(QStringLiteral("tsTema"));
    auto* lay = new QVBoxLayout(fTema);
    auto* g1 = new QGroupBox(QStringLiteral("Kullancı Teması"), fTema);
    auto* f1 = new QFormLayout(g1);
    fTemaSecimi = new QComboBox(g1);
    fTemaSecimi->setObjectName(QStringLiteral("aTema"));
    // The stored theme is the position as text: "Gri-Sarı" stands ninth and is stored as "8". The
    // order is therefore fixed, and the loop below relies on exactly 15 names.
    const char16_t* renkler[] = {u"Beyaz-Mavi", u"Beyaz-Turuncu", u"Beyaz-Yeşil", u"Beyaz-Sarı", u"Beyaz-Mor",
                                 u"Gri-Mavi",   u"Gri-Turuncu",   u"Gri-Yeşil",   u"Gri-Sarı",   u"Gri-Mor",
                                 u"Füme-Mavi",  u"Füme-Turuncu",  u"Füme-Yeşil",  u"Füme-Sarı",  u"Füme-Mor"};
    for (int i = 0; i < 15; ++i)
        fTemaSecimi->addItem(QString::fromUtf16(renkler[i]), QString::number(i));
    fTemaStili = new QComboBox(g1);
    fTemaStili->setObjectName(QStringLiteral("aTemaStili"));
    fTemaStili->addItem(QStringLiteral("2016"), 0);
    fTemaStili->addItem(QStringLiteral("2016 Tablet"), 1);
    fTemaStili->addItem(QStringLiteral("2013"), 2);
    auto* g2 = new QGroupBox(QStringLiteral("Görüntü Cihaz Ekranına Göre Ölçeklenmesi"), fTema);
    auto* f2 = new QFormLayout(g2);
    fOlcekleme = new QComboBox(g2);
    fOlcekleme->setObjectName(QStringLiteral("aOlcekleme"));
    // The letters are used only inside the dialog; loading selects the item by position, and
    // saving writes a yes/no value made from "T".
    fOlcekleme->addItem(kEvet, QStringLiteral("T"));
    fOlcekleme->addItem(kHayir, QStringLiteral("F"));
    fCozunurluk = new QComboBox(g2);
    fCozunurluk->setObjectName(QStringLiteral("aUyumlulukCozunurlugu"));
    fCozunurluk->addItem(QStringLiteral("768 (Varsayılan / Optimum)"), 768);
    fCozunurluk->addItem(QStringLiteral("720 (Dikey Alan Azalır / Yazı Tipleri Büyür)"), 720);
    fCozunurluk->addItem(QStringLiteral("800 (Dikey Alan Biraz Artar / Yazı Tipleri Biraz Küçülür)"), 800);
    fCozunurluk->addItem(QStringLiteral("900 (Dikey Alan Artar / Yazı Tipleri Küçülür)"), 900);
    fCozunurluk->addItem(QStringLiteral("1080 (Dikey Alan Çok Artar / Yazı Tipleri Çok Küçülür)"), 1080);
    using T = TAyarlar_Sanal;
    using MurvaExpress::HazirAlan;
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(u"Tema", u"Renk Düzeni", &T::fTemaSecimi),
        HazirAlan<T>(u"Tema", u"Tema Stili", &T::fTemaStili),
        HazirAlan<T>(u"Ölçek", u"Ölçekleme", &T::fOlcekleme),
        HazirAlan<T>(u"Ölçek", u"Ölçeklendirme Değeri", &T::fCozunurluk),
    };
    MurvaExpress::TFiltreBandi bant(fTema, lay);
    bant.GrupFormu(QStringLiteral("Tema"), f1);
    bant.GrupFormu(QStringLiteral("Ölçek"), f2);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    lay->addWidget(g1);
    lay->addWidget(g2);
    lay->addStretch();
    // Connected after the lists are filled, since adding the first item already selects it and
    // would report a change.
    for (QComboBox* k : {fTemaSecimi, fTemaStili, fOlcekleme, fCozunurluk})
        connect(k, &QComboBox::currentIndexChanged, this, [this] { Degisti(); });
    fSayfa->addTab(fTema, QStringLiteral("&Tema"));
}

void TAyarlar_Sanal::EntegrasyonSekmesiniKur() {
    fEntegrasyon = new QWidget(this);
    fEntegrasyon->setObjectName(QStringLiteral("tsEntegrasyon"));
    auto* lay = new QVBoxLayout(fEntegrasyon);
    fHesapKodlari = new QTreeWidget(fEntegrasyon);
    fHesapKodlari->setObjectName(QStringLiteral("vgHesapKodlari"));
    fHesapKodlari->setColumnCount(3);
    fHesapKodlari->setHeaderLabels(
        {QStringLiteral("Hesap"), QStringLiteral("Şablon"), QStringLiteral("Görünüm")});
    fHesapKodlari->header()->resizeSection(0, 300);
    fHesapKodlari->header()->resizeSection(1, 180);
    fHesapKodlari->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    fHesapKodlari->setToolTip(QStringLiteral("FORMÜL REHBERİ"));
    lay->addWidget(fHesapKodlari);
    fSayfa->addTab(fEntegrasyon, QStringLiteral("Entegrasyon"));

    QHash<QString, QTreeWidgetItem*> kategoriler;
    // Builds the categories the same way as the general tab, but the rows are edited in the tree
    // itself. Column 0 keeps the database column as hidden data, column 1 holds the template and
    // column 2 a preview of it.
    for (const TSablonSatiri& s : SablonSatirlari()) {
        QTreeWidgetItem* ust = nullptr;
        QString yol;
        for (const QString& parca : QString::fromUtf16(s.Kategori).split(u'|')) {
            yol += u'|' + parca;
            QTreeWidgetItem*& k = kategoriler[yol];
            if (!k) {
                k = ust ? new QTreeWidgetItem(ust, {parca}) : new QTreeWidgetItem(fHesapKodlari, {parca});
                k->setFirstColumnSpanned(true);
                QFont f = k->font(0);
                f.setBold(true);
                k->setFont(0, f);
                k->setExpanded(true);
                // The category carries the placeholder help of its kind.
                k->setToolTip(0, Kitaplik::MuhasebeKoduSablonYardimi(s.YardimTuru));
            }
            ust = k;
        }
        auto* satir = new QTreeWidgetItem(ust, {QString::fromUtf16(s.Baslik)});
        const QString alan = QString::fromLatin1(s.Alan);
        // This hidden value also tells the two kinds of items apart: a category has none, and the
        // handlers below ignore items without it.
        satir->setData(0, Qt::UserRole, alan);
        // The number selects how the preview is made; a negative one means that the template is
        // shown as it stands.
        satir->setData(2, Qt::UserRole, s.GosterimTuru);
        satir->setFlags(satir->flags() | Qt::ItemIsEditable);
        satir->setToolTip(0, Kitaplik::MuhasebeKoduSablonYardimi(s.YardimTuru));
        fSablonSatirlari.insert(alan, satir);
    }
    connect(fHesapKodlari, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* i, int sutun) {
        if (sutun != 1 || !i->data(0, Qt::UserRole).isValid()) return;
        const QString t = i->text(1);
        // Cutting the text raises this signal again, and the nested call refreshes the preview and
        // marks the change, so this one just returns. A text of 23 characters is set to its first
        // 20, and the second round passes the test.
        if (t.size() > 20) {
            i->setText(1, t.left(20)); // the template column holds 20 characters
            return;
        }
        SablonGorunumunuYenile(i);
        Degisti();
    });
    // Only the template column is edited.
    connect(fHesapKodlari, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i, int) {
        // The editable flag holds for the whole row, so a double click in another column is led to
        // the template. A locked tree opens no editor.
        if (i->data(0, Qt::UserRole).isValid() && fHesapKodlari->isEnabled()) fHesapKodlari->editItem(i, 1);
    });
    fHesapKodlari->setContextMenuPolicy(Qt::CustomContextMenu);
    // The first two commands only change the texts on the screen and wait for the save button. The
    // four below the line change the cards in the database as soon as the question is confirmed.
    connect(fHesapKodlari, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu m(this);
        m.addAction(QStringLiteral("Otomatik Tanımları Yap"), this, [this] { OtomatikTanimlariYap(); });
        m.addAction(QStringLiteral("Tanımları Boşalt"), this, [this] { TanimlariBosalt(); });
        m.addSeparator();
        m.addAction(QStringLiteral("Cari Hesap Kartlarındaki Muhaseb Kodlarını Sil"), this,
                    [this] { KartKodlariniSil(0); });
        m.addAction(QStringLiteral("Banka Hesaplarındaki Muhasebe Kodlarını Sil"), this,
                    [this] { KartKodlariniSil(1); });
        m.addAction(QStringLiteral("Stok Kartındaki Muhasebe Kodların Sil"), this,
                    [this] { KartKodlariniSil(2); });
        m.addAction(QStringLiteral("Kasa Hesaplarının Muhasebe Kodlarını Sıfırla"), this,
                    [this] { KartKodlariniSil(3); });
        m.exec(fHesapKodlari->viewport()->mapToGlobal(p));
    });
}

// Builds the tab for choosing where signing certificates come from: the program's certificate
// store or a card read through a PKCS#11 library. Its fields have their own change handler,
// EImzaDegisti, and some of them also trigger a new listing of the certificates.
void TAyarlar_Sanal::EImzaSekmesiniKur() {
    fEImza = new QWidget(this);
    fEImza->setObjectName(QStringLiteral("tsEImza"));
    auto* lay = new QVBoxLayout(fEImza);
    auto* form = new QFormLayout;
    fKaynak = new QComboBox(fEImza);
    fKaynak->setObjectName(QStringLiteral("cbSertifikaKaynagi"));
    fKaynak->addItem(QStringLiteral("Windows Sertifika Deposu"), 0);
    fKaynak->addItem(QStringLiteral("PKCS#11 Kitaplığı"), 1);
    auto* kitaplikKap = new QWidget(fEImza);
    auto* h = new QHBoxLayout(kitaplikKap);
    h->setContentsMargins(0, 0, 0, 0);
    fKitaplik = new QLineEdit(kitaplikKap);
    fKitaplik->setObjectName(QStringLiteral("aPKCS11Kitapligi"));
    auto* gozat = new QToolButton(kitaplikKap);
    gozat->setText(QStringLiteral("…"));
    h->addWidget(fKitaplik);
    h->addWidget(gozat);
    fOkuyucu = new QComboBox(fEImza);
    fOkuyucu->setObjectName(QStringLiteral("cbKartOkuyucu"));
    fPin = new QLineEdit(fEImza);
    fPin->setObjectName(QStringLiteral("aKartSifresi"));
    fPin->setEchoMode(QLineEdit::Password);
    // The library row must stay at place 0: the table below takes its widget from there, and
    // SatirlariGoster hides it by the same index.
    fPKCS11Satirlari = {kitaplikKap, fOkuyucu};
    using T = TAyarlar_Sanal;
    using MurvaExpress::HazirAlan;
    static constexpr MurvaExpress::TFiltreSatiri<T> kSatirlar[] = {
        HazirAlan<T>(u"E-İmza", u"Sertifika Kaynağı", &T::fKaynak),
        {.Grup = u"E-İmza",
         .Baslik = u"PKCS#11 Kitaplığı",
         .Degisince = MurvaExpress::fdYok,
         .Oge = MurvaExpress::UyeOgesi<T, &T::fPKCS11Satirlari, 0>},
        HazirAlan<T>(u"E-İmza", u"Kart Okuyucu", &T::fOkuyucu),
        HazirAlan<T>(u"E-İmza", u"Kart Şifresi", &T::fPin),
    };
    MurvaExpress::TFiltreBandi bant(fEImza, lay);
    bant.GrupFormu(QStringLiteral("E-İmza"), form);
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kSatirlar), this);
    lay->addLayout(form);
    auto* baslik = new QLabel(QStringLiteral("Sertifika Listesi"), fEImza);
    lay->addWidget(baslik);
    fSertifikalar = new QTreeWidget(fEImza);
    fSertifikalar->setObjectName(QStringLiteral("grSertifikaListesi"));
    fSertifikalar->setRootIsDecorated(false);
    fSertifikalar->setColumnCount(7);
    fSertifikalar->setHeaderLabels({QString(), QStringLiteral("SAHİBİ"), QStringLiteral("ÜRETİCİ"),
                                    QStringLiteral("BAŞLANGIÇ"), QStringLiteral("BİTİŞ"),
                                    QStringLiteral("ÖZEL ANAHTAR"), QStringLiteral("SERİ NO")});
    fSertifikalar->header()->resizeSection(0, 28);
    lay->addWidget(fSertifikalar);
    auto* dugmeler = new QHBoxLayout;
    auto* varsayilan = new QPushButton(QStringLiteral("Varsayılan Sertifika Yap"), fEImza);
    varsayilan->setObjectName(QStringLiteral("btnVarsayilanSertifika"));
    varsayilan->setEnabled(false);
    auto* ekle = new QPushButton(QStringLiteral("Sertifika Ekle"), fEImza);
    ekle->setObjectName(QStringLiteral("btnSertifikaEkle"));
    auto* guncelle = new QPushButton(QStringLiteral("Güncelle"), fEImza);
    guncelle->setObjectName(QStringLiteral("btnGuncelle"));
    dugmeler->addWidget(varsayilan);
    dugmeler->addWidget(ekle);
    dugmeler->addStretch();
    dugmeler->addWidget(guncelle);
    lay->addLayout(dugmeler);
    fSayfa->addTab(fEImza, QStringLiteral("Elektronik İmza"));

    // Clearing the list leaves no current item, so the button switches itself off at each new
    // listing until a certificate is picked again.
    connect(fSertifikalar, &QTreeWidget::currentItemChanged, varsayilan,
            [varsayilan](QTreeWidgetItem* i) { varsayilan->setEnabled(i != nullptr); });
    connect(varsayilan, &QPushButton::clicked, this, [this] { VarsayilanSertifikaYap(); });
    connect(guncelle, &QPushButton::clicked, this, [this] { SertifikalariListele(); });
    connect(ekle, &QPushButton::clicked, this, [this] {
        const QString dosya =
            QFileDialog::getOpenFileName(this, QStringLiteral("Sertifika Dosyası Seçiniz"), QString(),
                                         QStringLiteral("PKCS#12 Sertifika|*.p12 *.pfx"));
        if (dosya.isEmpty()) return;
        bool tamam = false;
        const QString parola = QInputDialog::getText(this, QStringLiteral("Sertifika Şifresi"),
                                                     QStringLiteral("Sertifika dosyasının şifresi"),
                                                     QLineEdit::Password, QString(), &tamam);
        // The flag separates cancelling from an empty password: a file without a password is
        // confirmed with an empty field and is still added.
        if (tamam) SertifikaEkle(dosya, parola);
    });
    connect(gozat, &QToolButton::clicked, this, [this] {
        // When the hook KitaplikSor is set, its answer takes the place of the file dialog. setText
        // below clears the field's modified mark, so leaving the field afterwards does not read
        // the library a second time.
        const QString yol =
            KitaplikSor
                ? KitaplikSor()
                : QFileDialog::getOpenFileName(this, QStringLiteral("PKCS#11 Kitaplığı Seçiniz"), QString(),
                                               QStringLiteral("PKCS#11 Kitaplığı (*.so *.dll)"));
        if (!yol.isEmpty()) fKitaplik->setText(yol);
        KitaplikDegisti();
    });
    connect(fKitaplik, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes at every loss of focus, so only typed text counts. The mark is
        // cleared first because KitaplikDegisti may open a message box, which takes the focus and
        // raises the signal again.
        if (fKitaplik->isModified()) {
            fKitaplik->setModified(false);
            KitaplikDegisti();
        }
    });
    connect(fKaynak, &QComboBox::currentIndexChanged, this, [this] {
        if (!fYukleniyor) SertifikaKaynagiDegisti();
    });
    connect(fOkuyucu, &QComboBox::currentIndexChanged, this, [this] {
        // Filling the reader list changes the index several times. The guard keeps those steps
        // from reading the card each time and from marking the settings as edited.
        if (fYukleniyor) return;
        SertifikalariListele();
        EImzaDegisti();
    });
    connect(fPin, &QLineEdit::textEdited, this, [this] { EImzaDegisti(); });
    // All six texts go in with one arg call, so a percent sign in a name is not taken for another
    // placeholder.
    connect(fSertifikalar, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* i) {
        // The certificate's own details (the store keeps no viewer of its own).
        Kitaplik::Bildir(
            QStringLiteral("Sahibi: %1\nÜretici: %2\nGeçerlilik: %3 - %4\nÖzel Anahtar: %5\nSeri No: %6")
                .arg(i->text(1), i->text(2), i->text(3), i->text(4), i->text(5), i->text(6)),
            QStringLiteral("SERTİFİKA"), Kitaplik::mrTamam1);
    });
}

void TAyarlar_Sanal::BakimSekmesiniKur() {
    fBakim = new QWidget(this);
    fBakim->setObjectName(QStringLiteral("tsBakim"));
    auto* lay = new QVBoxLayout(fBakim);
    auto* b = new QPushButton(QStringLiteral("Veritabanını Yeniden İndeksle"), fBakim);
    b->setObjectName(QStringLiteral("btnBakim_VeritabaniniIndeksle"));
    lay->addWidget(b, 0, Qt::AlignLeft);
    lay->addStretch();
    connect(b, &QPushButton::clicked, this, [this] { btnBakim_VeritabaniniIndeksleClick(); });
    fSayfa->addTab(fBakim, QStringLiteral("Bakım"));
}

// ---- showing and loading ----------------------------------------------------------------------------

bool TAyarlar_Sanal::GirisYetkisiYok() {
    // The answer is turned round: false means the user may enter. Only a refusal shows the
    // message. The right counts as given when nobody has set it.
    if (YetkiDogru("TKisiselAyar", true)) return false;
    EkranArayuzu().MesajPenceresi(
        Variant(QStringLiteral(
            "Uluşmaya Çalıştığınız Ekranı Görme Yetkiniz yok. Lütfen Yöneticinize Başvurunuz.")),
        QStringLiteral("YETKI İHLALİ"), Kitaplik::mrTamam1, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
    return true;
}

// Opens the screen either inside a page or as a dialog. The embedded way returns false at once,
// because the page stays open and the result is not known yet; saves there are reported by the
// hook AyarlarKaydedildi. Only the modal way can return true, after at least one successful save.
bool TAyarlar_Sanal::Execute(bool UygulamaMenusunden, QWidget* Yer) {
    if (GirisYetkisiYok()) return false;
    // Without a page to sit in, a call from the menu falls back to the dialog.
    fUygulamaMenusunden = UygulamaMenusunden && Yer;
    if (fUygulamaMenusunden) {
        // A new parent hides the widget, which is why the embedded way ends with show(). The test
        // on the layout keeps a second opening from adding the screen twice.
        setParent(Yer);
        setWindowFlags(Qt::Widget);
        if (!Yer->layout()) {
            auto* l = new QVBoxLayout(Yer);
            l->setContentsMargins(0, 0, 0, 0);
        }
        if (Yer->layout()->indexOf(this) < 0) Yer->layout()->addWidget(this);
    } else {
        // A dialog of its own, still owned by whoever made it.
        setWindowFlags(Qt::Dialog);
    }
    Tag = 0;
    fKaydedildi = false;
    // Certificates and readers may have changed since the last opening, so the next visit to the
    // e-signature tab reads them afresh.
    fEImzaYuklendi = false;
    if (fSayfa->isTabVisible(fSayfa->indexOf(fGenel))) fSayfa->setCurrentWidget(fGenel);
    AyarlariYukle();
    // The right is a prohibition, so its default is false and an unset one leaves the tree open.
    // The commands of the context menu look at the tree's enabled state and need no check of their
    // own.
    fHesapKodlari->setEnabled(!YetkiDogru("MuhasebeKodlariniDegistiremez", false));
    if (fUygulamaMenusunden) {
        show();
        return false;
    }
    exec();
    return fKaydedildi;
}

// Fills the whole screen from its sources, so it can be repeated at any time and drops edits not
// yet saved. During the work fYukleniyor is on, and Degisti, SifreDegisti and EImzaDegisti ignore
// the signals raised by the filling. The order matters in places: lists come before the values
// that are looked up in them, and the defaults for empty fields come after the stored values.
void TAyarlar_Sanal::AyarlariYukle() {
    fYukleniyor = true;
    // 1. The user's theme.
    const auto tema = fOrtam.TemaOku ? fOrtam.TemaOku() : std::nullopt;
    fYuklenenTema = GosterilenTema(tema ? Variant(tema->first) : Variant::null());
    fYuklenenTemaStili = tema ? tema->second : 0;
    // A stored "99" is not found and selects the first entry for the moment; the block below then
    // appends it as a sixteenth item and selects that. Saving without touching the theme so keeps
    // it.
    fTemaSecimi->setCurrentIndex(qMax(0, fTemaSecimi->findData(fYuklenenTema)));
    if (fTemaSecimi->findData(fYuklenenTema) < 0) {
        // A stored scheme outside the list is shown as stored.
        fTemaSecimi->addItem(fYuklenenTema, fYuklenenTema);
        fTemaSecimi->setCurrentIndex(fTemaSecimi->count() - 1);
    }
    fTemaStili->setCurrentIndex(qMax(0, VeriIndeksi(fTemaStili, fYuklenenTemaStili)));
    // 2. The general tab when the user may see it.
    if (fSayfa->isTabVisible(fSayfa->indexOf(fGenel)))
        fSayfa->setCurrentWidget(fGenel);
    else
        fSayfa->setCurrentWidget(fTema);
    // 3. The row, or a new one.
    fSatir.clear();
    // A null id means that the table has no row yet. btnKaydetClick tests it to add the two
    // columns preset below.
    fSatirID = Variant::null();
    fDegisenSifreler.clear();
    if (fOrtam.Db)
        if (auto satir = AyarlarTablosu::SatirOku(*fOrtam.Db)) {
            fSatir = *satir;
            fSatirID = fSatir.value(QStringLiteral("ID"));
        }
    if (fSatirID.isNull()) {
        fSatir.insert(QStringLiteral("ILISKILI_CARI"), Variant(kHayir));
        fSatir.insert(QStringLiteral("MUH_BAG_KODU"), Variant(kHayir));
    }
    // The languages' list from the shared module, when it is there.
    for (const char* a : {"YABANCI_DIL_1", "YABANCI_DIL_2", "YABANCI_DIL_3"})
        if (auto* k = qobject_cast<QComboBox*>(fEditorler.value(QLatin1String(a)))) {
            // The list is filled before the values are set. If filling fails, a half-made list is
            // dropped and "Yok" alone remains; a stored language is then added as an item of its
            // own by EditorDegeriAyarla.
            if (OrtakIslemler::Ortak) {
                TDilKutusu d(k);
                try {
                    OrtakIslemler::DilListesiDoldur(&d);
                } catch (const std::exception&) {
                    k->clear();
                    k->addItem(QStringLiteral("Yok"), 0);
                }
            }
        }
    // Editors whose column is missing in the row are set to null, so nothing from an earlier
    // opening stays in them.
    for (auto it = fEditorler.cbegin(); it != fEditorler.cend(); ++it)
        EditorDegeriAyarla(it.key(), fSatir.value(it.key(), Variant::null()));
    // 4. Empty values shown with their defaults.
    const QString eposta = fSatir.value(QStringLiteral("EPOSTA_DOKUMAN_METNI")).isNullOrEmpty()
                               ? QString()
                               : fSatir.value(QStringLiteral("EPOSTA_DOKUMAN_METNI")).toString();
    if (eposta.trimmed().isEmpty()) {
        // Three levels: the stored text, then setting 130 if it gives more than blanks, then the
        // built-in text. A failed read leaves the built-in one. The text shown becomes the stored
        // one at the next save, since saving reads the editors.
        QString metin = ProgramAyarlari::VarsayilanEpostaMetni();
        try {
            Variant v;
            AyarDegeriOku(130, v);
            if (!v.isNullOrEmpty() && !v.toString().trimmed().isEmpty()) metin = v.toString();
        } catch (const std::exception&) {
        }
        EditorDegeriAyarla(QStringLiteral("EPOSTA_DOKUMAN_METNI"), Variant(metin));
    }
    const std::pair<const char*, int> diller[] = {
        {"YABANCI_DIL_1", 69}, {"YABANCI_DIL_2", 49}, {"YABANCI_DIL_3", 67}};
    for (const auto& [alan, kod] : diller) {
        const Variant v = fSatir.value(QLatin1String(alan));
        // A stored 0 counts as empty here, like null. The number shown instead goes into the row
        // at the next save.
        if (v.isNullOrEmpty() || v.toInt() == 0) EditorDegeriAyarla(QLatin1String(alan), Variant(kod));
    }
    // The account-code templates, stored text.
    for (auto it = fSablonSatirlari.cbegin(); it != fSablonSatirlari.cend(); ++it) {
        const Variant v = fSatir.value(it.key());
        // The change signal already refreshes the preview, but setting an equal text raises none.
        // The explicit call covers that case.
        it.value()->setText(1, v.isNullOrEmpty() ? QString() : v.toString().trimmed());
        SablonGorunumunuYenile(it.value());
    }
    // 5. The workstation's scaling.
    const QString anahtar = OturumAyarlari::OturumAyarlariAnahtari();
    std::optional<bool> olcek;
    std::optional<int> cozunurluk;
    if (fOrtam.Ayarlar) {
        olcek = fOrtam.Ayarlar->readBool(anahtar, QString::fromUtf16(OturumAyarlari::OlceklemeDegeri));
        cozunurluk = fOrtam.Ayarlar->readInteger(
            anahtar, QString::fromUtf16(OturumAyarlari::UyumlulukCozunurluguDegeri));
    }
    // An answer that was never stored leaves the box without a selection, so the user can tell it
    // from a stored "Hayır".
    fOlcekleme->setCurrentIndex(olcek ? (*olcek ? 0 : 1) : -1);
    // No stored value counts as 768. A value outside the list, such as 1000, gives -1 and falls
    // back to the first item, which is also 768.
    const int c = VeriIndeksi(fCozunurluk, cozunurluk.value_or(768));
    fCozunurluk->setCurrentIndex(c < 0 ? 0 : c);
    fYukleniyor = false;
    // 6. The e-signature tab when it is the one showing.
    if (fSayfa->currentWidget() == fEImza && !fEImzaYuklendi) EImzaAyarlariniYukle();
    // 7. Nothing changed yet.
    NoterSifreDegisti = false;
    feImzaAyarlariDegisti = false;
    fKaydet->setEnabled(false);
}

// Reads an editor in the form its column is stored in, the reverse of EditorDegeriAyarla. Null is
// returned for an unknown column and for an editor without a choice, so that an untouched empty
// column stays null instead of becoming 0 or an empty text.
Variant TAyarlar_Sanal::EditorDegeri(const QString& Alan) const {
    QWidget* e = fEditorler.value(Alan);
    const TAyarSatiri* s = SatirTanimi(Alan);
    if (!e || !s) return Variant::null();
    switch (s->Tur) {
    case etEvetHayir:
    case etListe: {
        auto* k = static_cast<QComboBox*>(e);
        if (k->currentIndex() < 0)
            return k->currentText().isEmpty() ? Variant::null() : Variant(k->currentText());
        return Variant(k->currentData().toString());
    }
    case etIndeks:
    case etParaBirimi:
    case etDil: {
        auto* k = static_cast<QComboBox*>(e);
        // The item data is read, not the position, because an appended unknown value stands at the
        // end of the list under its own number.
        return k->currentIndex() < 0 ? Variant::null() : Variant(k->currentData().toInt());
    }
    case etOran:
    case etPara:
        return Variant(Currency::fromDouble(static_cast<QDoubleSpinBox*>(e)->value()));
    case etTamsayi:
        return Variant(static_cast<QSpinBox*>(e)->value());
    case etTarih: {
        auto* d = static_cast<QDateEdit*>(e);
        return d->date() == d->minimumDate() ? Variant::null() : Variant(TDateTime::fromQDate(d->date()));
    }
    case etCokSatir:
        // The editor separates lines with a line feed, the column with a carriage return and a
        // line feed. Loading does the opposite, so a text survives a round trip without doubled
        // line ends.
        return Variant(static_cast<QPlainTextEdit*>(e)->toPlainText().replace(QStringLiteral("\n"),
                                                                              QStringLiteral("\r\n")));
    case etKod:
        return Variant(e->findChild<QLineEdit*>()->text().trimmed());
    default:
        // A password row would also come here and give the typed text as it is. btnKaydetClick
        // deals with those rows before it calls this method.
        return Variant(static_cast<QLineEdit*>(e)->text());
    }
}

// Shows a column's value in its editor, whatever the value is: null and empty text clear it, and a
// value the list does not know is added instead of being lost. Otherwise opening and saving the
// screen would silently replace old data.
void TAyarlar_Sanal::EditorDegeriAyarla(const QString& Alan, const Variant& Deger) {
    QWidget* e = fEditorler.value(Alan);
    const TAyarSatiri* s = SatirTanimi(Alan);
    if (!e || !s) return;
    const bool bos = Deger.isNullOrEmpty();
    const QString metin = bos ? QString() : Deger.toString();
    switch (s->Tur) {
    case etEvetHayir:
    case etListe: {
        auto* k = static_cast<QComboBox*>(e);
        // A yes/no row never stands empty: an empty column shows what it means.
        int i = VeriIndeksi(k, s->Tur == etEvetHayir && metin.trimmed().isEmpty() ? BosEvetHayir(Alan)
                                                                                  : metin.trimmed());
        // A stored text "X" that is not an option gives -1, is appended and selected, and saving
        // writes "X" again. An empty text of a list row stays at -1, meaning no choice.
        if (i < 0 && !metin.trimmed().isEmpty()) {
            // A stored text outside the list stays as it is.
            k->addItem(metin.trimmed(), metin.trimmed());
            i = k->count() - 1;
        }
        k->setCurrentIndex(i);
        break;
    }
    case etIndeks:
    case etParaBirimi:
    case etDil: {
        auto* k = static_cast<QComboBox*>(e);
        // Null is looked up as 0 only for the languages, where 0 is the entry "Yok".
        const int deger = bos ? 0 : Deger.toInt();
        int i = VeriIndeksi(k, deger);
        if (i < 0 && !bos) {
            if (s->Tur == etDil) {
                TDilBasligi b;
                if (OrtakIslemler::Ortak) OrtakIslemler::DilBasliklariniAyarla(&b, deger);
                if (b.Bayrak.isNull())
                    k->addItem(b.Baslik, deger);
                else
                    k->addItem(QIcon(b.Bayrak), b.Baslik, deger);
            } else {
                k->addItem(QString::number(deger), deger);
            }
            i = k->count() - 1;
        }
        // For the other kinds an empty column shows no selection although an item 0 exists.
        // Selecting it would make the next save write 0 where null was stored.
        k->setCurrentIndex(bos && s->Tur != etDil ? -1 : i);
        break;
    }
    case etOran:
    case etPara:
        static_cast<QDoubleSpinBox*>(e)->setValue(bos ? 0.0 : Deger.toCurrency().toDouble());
        break;
    case etTamsayi:
        static_cast<QSpinBox*>(e)->setValue(bos ? 0 : Deger.toInt());
        break;
    case etTarih: {
        auto* d = static_cast<QDateEdit*>(e);
        // The minimum date is the sign for "no date" and appears as a blank.
        d->setDate(bos ? d->minimumDate() : Deger.toDateTime().toQDate());
        break;
    }
    case etCokSatir:
        static_cast<QPlainTextEdit*>(e)->setPlainText(
            QString(metin).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        break;
    case etKod:
        e->findChild<QLineEdit*>()->setText(metin.trimmed());
        break;
    case etSifre: {
        // The stored password is never put into the field: it shows that one is kept.
        auto* l = static_cast<QLineEdit*>(e);
        l->clear();
        l->setPlaceholderText(metin.isEmpty() ? QString() : QStringLiteral("••••••••"));
        break;
    }
    default:
        static_cast<QLineEdit*>(e)->setText(metin.trimmed());
        break;
    }
}

// Rebuilds the preview from the template text and the row's kind. The tree's signals are held back
// while column 2 is written, so the change handler is not called for a text the user did not edit.
void TAyarlar_Sanal::SablonGorunumunuYenile(QTreeWidgetItem* Satir) {
    const int tur = Satir->data(2, Qt::UserRole).toInt();
    const QString t = Satir->text(1);
    const QSignalBlocker b(fHesapKodlari);
    Satir->setText(2, tur < 0 ? t : Kitaplik::MuhasebeKoduSablonCevir(t, tur));
}

void TAyarlar_Sanal::SayfaChange() {
    // The tab is read at its first showing and not when the screen opens, since listing may have
    // to reach a card. The flag keeps later visits from reading again.
    if (fSayfa->currentWidget() == fEImza && !fEImzaYuklendi) EImzaAyarlariniYukle();
    fVarsayilan->setVisible(fSayfa->currentWidget() == fGenel);
}

void TAyarlar_Sanal::Degisti() {
    if (!fYukleniyor) fKaydet->setEnabled(true);
}

void TAyarlar_Sanal::SifreDegisti(const QString& Alan) {
    if (fYukleniyor) return;
    // Only columns in this list are written on saving. Each is entered once, because every entry
    // becomes one column of the write.
    if (!fDegisenSifreler.contains(Alan)) fDegisenSifreler << Alan;
    if (Alan == u"ENOTERSIFRE") NoterSifreDegisti = true;
}

// Opens the selection list that belongs to the column and takes over the chosen code. Cash, bank
// and one expense column have their own branch; every other code row gets the income list, so a
// new row of another kind needs a branch here.
void TAyarlar_Sanal::HesapKoduSec(const QString& Alan) {
    if (!fOrtam.Db) return;
    auto* l = fEditorler.value(Alan)->findChild<QLineEdit*>();
    QString kod = l->text().trimmed();
    bool secildi = false, bulundu = false;
    try {
        if (Alan == u"KASA_KOD") {
            KodGirisi::TSecimIstegi istek;
            istek.Tur = KodGirisi::slKasa;
            istek.AramaMetni = kod;
            secildi = KodGirisi::SecimListesiAc(istek, kod);
            Kitaplik::TKasaKaydi k;
            bulundu = secildi && Kitaplik::KasaKaydiOku(Variant(kod), 0, k);
        } else if (Alan == u"BANKA_KOD") {
            KodGirisi::TSecimIstegi istek;
            istek.Tur = KodGirisi::slBanka;
            istek.AramaMetni = kod;
            istek.AltTur = int(bhtTumu); // every kind of bank account
            secildi = KodGirisi::SecimListesiAc(istek, kod);
            Kitaplik::TBankaKaydi k;
            bulundu = secildi && Kitaplik::BankaKaydiOku(Variant(kod), 0, k);
        } else if (Alan == u"KUR_FARKI_GIDER_CEKSENET") {
            TGider_Hesap_Liste_Hizli_Sanal* liste = Gider_Hesap_Liste_Hizli_SanalOrnegi();
            secildi = liste->Execute(kod);
            kod = liste->SecilenKod;
            Kitaplik::TGiderHesaplari k;
            bulundu = secildi && Kitaplik::GiderKaydiOku(Variant(kod), 0, k);
        } else {
            TGelir_Hesap_Listesi_Hizli_Sanal* liste = Gelir_Hesap_Listesi_Hizli_SanalOrnegi();
            secildi = liste->Execute(kod);
            kod = liste->SecilenKod;
            Kitaplik::TGelirHesaplari k;
            bulundu = secildi && Kitaplik::GelirKaydiOku(Variant(kod), 0, k);
        }
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrHata);
        return;
    }
    // The chosen code must also be found as a record. Cancelling, or a code that cannot be read
    // back, leaves the field as it was.
    if (!bulundu) return;
    // Setting the text by code raises no textEdited, so the change has to be marked by hand.
    l->setText(kod);
    Degisti();
}

// ---- saving -----------------------------------------------------------------------------------------

void TAyarlar_Sanal::btnKaydetClick() {
    if (!fOrtam.Db) return;
    // The integrator's service address takes http(s) only; nothing is stored otherwise.
    if (fEditorler.contains(QStringLiteral("ENTEGRATOR_SERVIS_ADRESI")))
        EntegratorBaglantisi::ServisAdresiDenetle(
            Donusumler::VarMetin(EditorDegeri(QStringLiteral("ENTEGRATOR_SERVIS_ADRESI"))));
    Tag = 1;
    // 1.–3. The row in one transaction: every column the screen edits; a password only when it
    // was typed into, in the secret store's protected form.
    QStringList alanlar;
    // The two lists run in parallel: the value at a place belongs to the column name at the same
    // place. Whatever adds to one must add to the other.
    QList<Variant> degerler;
    for (const TAyarSatiri& s : GenelSatirlar()) {
        if (s.Tur == etBaslik) continue;
        const QString alan = QString::fromLatin1(s.Alan);
        if (s.Tur == etSifre) {
            // A password nobody typed into is left out, so its column keeps what it has. A field
            // that was typed into and emptied again is still in the list and is written too.
            if (!fDegisenSifreler.contains(alan)) continue;
            bool degisti = false;
            const QString acik = static_cast<QLineEdit*>(fEditorler.value(alan))->text();
            alanlar << alan;
            degerler << Variant(Kitaplik::GizliDegerKoru(acik, degisti));
            continue;
        }
        alanlar << alan;
        degerler << EditorDegeri(alan);
    }
    for (auto it = fSablonSatirlari.cbegin(); it != fSablonSatirlari.cend(); ++it) {
        const QString t = it.value()->text(1).trimmed();
        alanlar << it.key();
        // An empty template is stored as null, which loading shows as empty text again.
        degerler << (t.isEmpty() ? Variant::null() : Variant(t));
    }
    const bool yeni = fSatirID.isNull();
    if (yeni)
        for (const char* a : {"ILISKILI_CARI", "MUH_BAG_KODU"}) {
            // A column that the row table already supplies must not be named twice; the preset is
            // added only when it is missing.
            if (alanlar.contains(QLatin1String(a))) continue;
            alanlar << QLatin1String(a);
            degerler << fSatir.value(QLatin1String(a));
        }
    // An error goes to the program's error handling; "&Kaydet" stays enabled.
    AyarlarTablosu::SatirYaz(*fOrtam.Db, alanlar, degerler, fSatirID);
    fKaydedildi = true;
    // The screen goes on with the stored row (a new row now has its id).
    {
        // The earlier state is kept and put back instead of simply switching the flag off, so the
        // block also works when loading is already under way.
        const bool y = fYukleniyor;
        fYukleniyor = true;
        if (auto satir = AyarlarTablosu::SatirOku(*fOrtam.Db)) {
            // The fresh values are laid over the old map. For a new row this brings the id, so
            // that a second save changes this row instead of adding another one.
            for (auto it = satir->cbegin(); it != satir->cend(); ++it)
                fSatir.insert(it.key(), it.value());
            fSatirID = fSatir.value(QStringLiteral("ID"));
        }
        // Shows the kept-password dots in place of the typed text. It has to happen before the
        // list is cleared, because the list says which fields were used.
        for (const QString& a : fDegisenSifreler)
            EditorDegeriAyarla(a, fSatir.value(a));
        fDegisenSifreler.clear();
        fYukleniyor = y;
    }
    // 4. The settings source reads the row again, so that every reader gets the new values.
    if (auto* k = dynamic_cast<AyarlarTablosu::TAyarlarTablosuKaynagi*>(ProgramAyarlari::AyarKaynagi())) {
        k->Kapat();
        k->Ac();
    } else if (ProgramAyarlari::TAyarKaynagi* k = ProgramAyarlari::AyarKaynagi()) {
        k->Ac();
    }
    // 5. Every open screen applies the settings again.
    for (TFrameKontrol* f : FrameListesi())
        if (f) f->Bildirimler().EkranAyarlariDegisti();
    // 6. The account-code templates.
    try {
        // The row is already stored at this point, so a failure here, as in step 8, must not keep
        // the remaining steps from running.
        HesapKoduSablonlari::HesapKodlariniYukle();
    } catch (const std::exception&) {
    }
    // 7. The user's theme.
    const QString tema = fTemaSecimi->currentData().toString();
    const int stil = fTemaStili->currentData().toInt();
    // Compared with the theme last loaded or saved, before that memory is overwritten below.
    // Loaded as "3" and now "8" gives true; saving once more without a change gives false. The
    // hook at the end receives the result.
    const bool temaDegisti = tema != fYuklenenTema || stil != fYuklenenTemaStili;
    if (fOrtam.TemaYaz) fOrtam.TemaYaz(tema, stil);
    fYuklenenTema = tema;
    fYuklenenTemaStili = stil;
    // 8. The values kept at start (lock date, local currency) and the main window's own.
    try {
        Kitaplik::AyarlardanDegerleriOku();
    } catch (const std::exception&) {
    }
    // 9.–10. The workstation's scaling and, when they were edited, its e-signature choices.
    if (fOrtam.Ayarlar) {
        const QString anahtar = OturumAyarlari::OturumAyarlariAnahtari();
        // Only the item with "T" writes true. A box without a selection has no data and so writes
        // false.
        fOrtam.Ayarlar->writeBool(anahtar, QString::fromUtf16(OturumAyarlari::OlceklemeDegeri),
                                  fOlcekleme->currentData().toString() == u"T");
        fOrtam.Ayarlar->writeInteger(anahtar, QString::fromUtf16(OturumAyarlari::UyumlulukCozunurluguDegeri),
                                     fCozunurluk->currentData().toInt());
    }
    if (feImzaAyarlariDegisti) {
        // Starts from a copy of the values in use, so a field not set below, such as a PIN left
        // alone, keeps its value.
        Kitaplik::TEImzaAyarlari a = Kitaplik::EImzaAyarlari();
        a.PKCS11Kitapligi = fKitaplik->text();
        a.SertifikaKaynagi = fKaynak->currentData().toInt();
        // The reader is kept by its position in the list, with -1 for none. With another set of
        // readers connected, the same number can mean another device.
        a.KartOkuyucu = fOkuyucu->currentIndex();
        // An untouched empty field keeps the stored PIN. A field that was typed into and emptied
        // again counts as modified, so a kept PIN can be replaced in that way.
        if (fPin->isModified() || !fPin->text().isEmpty()) {
            bool degisti = false;
            a.KartSifre = Kitaplik::GizliDegerKoru(fPin->text(), degisti);
        }
        a.SeriNo = VarsayilanEImzaSeriNo;
        if (fOrtam.Ayarlar) {
            const QString anahtar = OturumAyarlari::OturumAyarlariAnahtari();
            // The key names must stay the same as in EImzaAyarlariniYukle, which reads these five
            // values back. The two stars are allowed because both optionals were filled just
            // above.
            fOrtam.Ayarlar->writeString(anahtar, QStringLiteral("cdEImzaPKCS11Kitapligi"), a.PKCS11Kitapligi);
            fOrtam.Ayarlar->writeInteger(anahtar, QStringLiteral("eImzaSertifikaKaynagi"),
                                         *a.SertifikaKaynagi);
            fOrtam.Ayarlar->writeInteger(anahtar, QStringLiteral("eImzaKartOkuyucu"), *a.KartOkuyucu);
            fOrtam.Ayarlar->writeString(anahtar, QStringLiteral("eImzaKartSifre"), a.KartSifre);
            fOrtam.Ayarlar->writeString(anahtar, QStringLiteral("eImzaSeriNo"), a.SeriNo);
        }
        // The next signature uses the new choices.
        Kitaplik::EImzaAyarlariniDegistir(a);
        // The typed PIN leaves the screen once it is kept. The modified mark must go as well,
        // otherwise the next save would store the empty field.
        fPin->clear();
        fPin->setPlaceholderText(a.KartSifre.isEmpty() ? QString() : QStringLiteral("••••••••"));
        fPin->setModified(false);
    }
    // 11.
    fKaydet->setEnabled(false);
    NoterSifreDegisti = false;
    feImzaAyarlariDegisti = false;
    // Comes last, so the receiver finds the row, the settings source and the workstation's values
    // already in their new state.
    if (fOrtam.AyarlarKaydedildi) fOrtam.AyarlarKaydedildi(temaDegisti);
}

// Resets the row in the database first, then shows it and saves it through the normal path. The
// save is not a repetition: it makes the settings source, the open screens and the kept values
// take over the reset row, and it stores the defaults that loading put into empty fields.
void TAyarlar_Sanal::btnVarsayilanaDonClick() {
    if (!fOrtam.Db) return;
    if (!Kitaplik::Sor(
            QStringLiteral(
                "Yaptığınız tüm ayarlar ilk haline dünüştürülecektir. Bu işlemin geri dönüşü yoktur. "
                "Onaylıyormusunuz"),
            QStringLiteral("UYARI"), Kitaplik::mrSoru))
        return;
    FirmaTohumlari::AyarlarTablosu_Ilkayarlariyap(*fOrtam.Db, true);
    // AyarlariYukle clears this flag. Without the copy, e-signature choices edited before the
    // reset would still stand on the screen but would not be written by the save below.
    const bool imza = feImzaAyarlariDegisti;
    AyarlariYukle();
    feImzaAyarlariDegisti = imza;
    btnKaydetClick();
}

void TAyarlar_Sanal::Kapat() {
    // No card connection stays open between listings; the tab is read again next time.
    fEImzaYuklendi = false;
}

// ---- re-indexing ------------------------------------------------------------------------------------

void TAyarlar_Sanal::btnBakim_VeritabaniniIndeksleClick() {
    if (fUygulamaMenusunden && fOrtam.UygulamaMenusunuKapat) fOrtam.UygulamaMenusunuKapat();
    MurvaExpress::TOzelIslem islem(this);
    islem.SetAciklama(QStringLiteral("Veri Tabanını Yeniden İndeksle"));
    islem.Ozellikler = {MurvaExpress::ioDurum, MurvaExpress::ioIlerleme, MurvaExpress::ioIptal,
                        MurvaExpress::ioKumSaati, MurvaExpress::ioSonuc};
    islem.OnGerceklestir = [this] {
        // A cancelled earlier run leaves this shared flag false, which would stop the new run at
        // its first index. It is therefore set again before the work begins.
        Kitaplik::Oturum().Komutlar.IslemDevamEtsin = true;
        islem_VeriTabaniniYenidenIndeksleGerceklestir(
            [] { return Kitaplik::Oturum().Komutlar.IslemDevamEtsin; });
    };
    islem.Baslat();
}

// Works in two passes over the same list: first every index is switched off, then every one is
// switched on again, and switching on is what rebuilds it. Devam is asked before each index; an
// empty function means that the run cannot be stopped.
void TAyarlar_Sanal::islem_VeriTabaniniYenidenIndeksleGerceklestir(const std::function<bool()>& Devam) {
    if (!fOrtam.Db) return;
    const QStringList adlar = VeritabaniDenetimi::YenidenKurulacakIndeksler(*fOrtam.Db);
    const auto devam = [&] { return !Devam || Devam(); };
    // Each index counts twice, once per pass: 40 indexes give 80 steps, 1 to 40 for switching off
    // and 41 to 80 for switching on.
    EkranArayuzu().IslemDurumuBaslat(0, true, false, 2.0 * adlar.size());
    const auto calistir = [&](const QString& Ad, const char* Durum) {
        return VeritabaniDenetimi::IndeksDurumuAyarla(*fOrtam.Db, Ad, qstrcmp(Durum, "ACTIVE") == 0);
    };
    int konum = 0;
    bool iptal = false;
    for (const QString& ad : adlar) {
        if (!devam()) {
            iptal = true;
            break;
        }
        EkranArayuzu().IslemDurumuIlerlet(true, ad + QStringLiteral(" pasifleştiriliyor.."), ++konum);
        // An index that refuses is reported by name, and the loop goes on with the next one.
        if (!calistir(ad, "INACTIVE"))
            Kitaplik::Bildir(ad + QStringLiteral(" pasifleştirilirken hata oluştu."),
                             QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1);
    }
    if (!iptal)
        for (const QString& ad : adlar) {
            if (!devam()) break;
            EkranArayuzu().IslemDurumuIlerlet(true, ad + QStringLiteral(" aktifleştiriliyor.."), ++konum);
            if (!calistir(ad, "ACTIVE"))
                Kitaplik::Bildir(ad + QStringLiteral(" aktifleştirilirken hata oluştu."),
                                 QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1);
        }
    EkranArayuzu().IslemDurumuBitir();
}

// ---- the account-code tab ---------------------------------------------------------------------------

void TAyarlar_Sanal::OtomatikTanimlariYap() {
    if (!fHesapKodlari->isEnabled()) return;
    for (int i = 0; i < HesapKoduSablonlari::SablonSayisi; ++i) {
        const HesapKoduSablonlari::TSablonTanimi& t = HesapKoduSablonlari::SablonTanimi(i);
        QTreeWidgetItem* satir = fSablonSatirlari.value(QLatin1String(t.AlanAdi));
        if (!satir || QLatin1String(t.AlanAdi).contains(QLatin1String("BEDELSIZ"))) continue;
        const QString yuklu = HesapKoduSablonlari::HesapKoduSablonlari[size_t(i)];
        // Setting the text runs the change handler of the tree, which also limits it to 20
        // characters and refreshes the preview.
        satir->setText(1, yuklu.isEmpty() ? QString::fromUtf8(t.Varsayilan) : yuklu);
    }
    Degisti();
}

void TAyarlar_Sanal::TanimlariBosalt() {
    if (!fHesapKodlari->isEnabled()) return;
    // The emptied rows are stored as null at the next save; closing without saving leaves the
    // stored templates untouched.
    for (QTreeWidgetItem* s : std::as_const(fSablonSatirlari))
        s->setText(1, QString());
    Degisti();
}

bool TAyarlar_Sanal::KartKodlariniSil(int Tablo) {
    // The range is checked because Tablo is used as an index into the questions and then cast to
    // the card kind. A tree locked by the user's rights refuses the command.
    if (!fOrtam.Db || Tablo < 0 || Tablo > 3 || !fHesapKodlari->isEnabled()) return false;
    if (!Kitaplik::Sor(QString::fromUtf16(kKartSorulari[Tablo]), QStringLiteral("ONAY"), Kitaplik::mrDikkat1))
        return false;
    // Takes effect in the database at once and does not wait for the save button, hence the
    // question before it.
    HesapKoduSablonlari::KartBaglantiKodlariniSil(*fOrtam.Db, HesapKoduSablonlari::TBaglantiKarti(Tablo));
    return true;
}

// ---- the e-signature tab ----------------------------------------------------------------------------

QString TAyarlar_Sanal::SertifikaKlasoru() const {
    return fOrtam.SertifikaKlasoru.isEmpty() ? DijitalImza::TSertifikaDeposu::VarsayilanKlasor()
                                             : fOrtam.SertifikaKlasoru;
}

// Loads the tab with a fixed order of sources for each value: the workstation's settings store,
// then the values in use in the program, then a built-in default. A card source missing in the
// store but set to 1 in the program thus gives the PKCS#11 library.
void TAyarlar_Sanal::EImzaAyarlariniYukle() {
    fYukleniyor = true;
    const Kitaplik::TEImzaAyarlari& a = Kitaplik::EImzaAyarlari();
    std::optional<QString> kitaplik, seri, pin;
    std::optional<int> kaynak, okuyucu;
    if (fOrtam.Ayarlar) {
        const QString anahtar = OturumAyarlari::OturumAyarlariAnahtari();
        kitaplik = fOrtam.Ayarlar->readString(anahtar, QStringLiteral("cdEImzaPKCS11Kitapligi"));
        kaynak = fOrtam.Ayarlar->readInteger(anahtar, QStringLiteral("eImzaSertifikaKaynagi"));
        okuyucu = fOrtam.Ayarlar->readInteger(anahtar, QStringLiteral("eImzaKartOkuyucu"));
        pin = fOrtam.Ayarlar->readString(anahtar, QStringLiteral("eImzaKartSifre"));
        seri = fOrtam.Ayarlar->readString(anahtar, QStringLiteral("eImzaSeriNo"));
    }
    fKitaplik->setText(kitaplik.value_or(a.PKCS11Kitapligi));
    VarsayilanEImzaSeriNo = seri.value_or(a.SeriNo);
    const int k = kaynak.value_or(a.SertifikaKaynagi.value_or(0));
    fKaynak->setCurrentIndex(k == 1 ? 1 : 0);
    // The PIN is shown only as kept; it is never put back into the field.
    fPin->clear();
    fPin->setModified(false);
    fPin->setPlaceholderText(pin.value_or(a.KartSifre).isEmpty() ? QString() : QStringLiteral("••••••••"));
    fOkuyucu->clear();
    // Readers are asked for only when the card source is chosen; otherwise the library is not
    // touched. The call selects the first reader, and the lines below replace that by the stored
    // one.
    if (k == 1) KartOkuyuculariDoldur();
    const int o = okuyucu.value_or(a.KartOkuyucu.value_or(-1));
    // With two readers the valid numbers are 0 and 1. A stored 2 gives -1, so no reader is chosen
    // rather than a wrong one.
    fOkuyucu->setCurrentIndex(o < fOkuyucu->count() ? o : -1);
    SatirlariGoster();
    fYukleniyor = false;
    // Called once, after the guard is off. The index changes above were ignored by the handlers,
    // so the certificates are read a single time.
    SertifikalariListele();
}

void TAyarlar_Sanal::SatirlariGoster() {
    const bool kart = fKaynak->currentData().toInt() == 1;
    // The form is found by its place as the first item of the tab's layout. Something placed above
    // it would make the cast give null, and the card rows would then no longer be hidden.
    auto* form = qobject_cast<QFormLayout*>(static_cast<QBoxLayout*>(fEImza->layout())->itemAt(0)->layout());
    for (QWidget* w :
         {fPKCS11Satirlari.value(0), static_cast<QWidget*>(fOkuyucu), static_cast<QWidget*>(fPin)})
        if (form && w) form->setRowVisible(w, kart);
    // A PKCS#12 file goes into the program's store; a card brings its own certificates.
    if (auto* ekle = fEImza->findChild<QPushButton*>(QStringLiteral("btnSertifikaEkle")))
        ekle->setVisible(!kart);
}

// Reads the certificates of the chosen source and rebuilds the list. A card needs both a library
// and a reader; if one is missing, the list simply stays empty. The values come from the fields,
// so the user sees the effect of a choice before saving it.
void TAyarlar_Sanal::SertifikalariListele() {
    TKumSaati kum;
    fSertifikalar->clear();
    QList<DijitalImza::TSertifikaSatiri> satirlar;
    if (fKaynak->currentData().toInt() == 1) {
        if (fOkuyucu->currentIndex() >= 0 && !fKitaplik->text().trimmed().isEmpty())
            satirlar = DijitalImza::PKCS11Sertifikalari(fKitaplik->text(), fOkuyucu->currentData().toInt());
    } else {
        // The store's protected files open with the kept PIN (its password), opened only here.
        QString parola;
        try {
            // A PIN typed now goes before the kept one, so a new PIN can be tried at once. If the
            // kept one cannot be opened, the listing goes on with an empty password.
            parola = fPin->text().isEmpty() ? Kitaplik::GizliDegerAc(Kitaplik::EImzaAyarlari().KartSifre)
                                            : fPin->text();
        } catch (const Kitaplik::EGizliDegerHatasi&) {
        }
        satirlar = DijitalImza::TSertifikaDeposu(SertifikaKlasoru()).Sertifikalar(parola);
        parola.fill(u'\0');
    }
    for (const DijitalImza::TSertifikaSatiri& s : satirlar) {
        auto* i = new QTreeWidgetItem(fSertifikalar);
        // The default is recognised by its serial number, not by its place, so the mark survives
        // another order or another listing.
        const bool varsayilan = s.SeriNo == VarsayilanEImzaSeriNo;
        i->setText(0, varsayilan ? QStringLiteral("✔") : QString());
        i->setData(0, Qt::UserRole, varsayilan);
        i->setText(1, s.Sahibi);
        i->setText(2, s.Uretici);
        i->setText(3, s.Baslangic.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        i->setText(4, s.Bitis.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        i->setText(5, s.OzelAnahtar ? QStringLiteral("Var") : QStringLiteral("Yok"));
        i->setText(6, s.SeriNo);
    }
    // An empty result also counts as read. Otherwise each return to the tab would ask the card
    // again.
    fEImzaYuklendi = true;
}

// Tests the library by asking it for its readers and keeps nothing open itself. No path is a
// normal state and gives a silent false; a path that fails shows the library's message.
bool TAyarlar_Sanal::PKCS11Ac() {
    if (fKitaplik->text().trimmed().isEmpty()) return false;
    QString mesaj;
    if (DijitalImza::PKCS11Okuyuculari(fKitaplik->text(), &mesaj)) return true;
    EkranArayuzu().MesajPenceresi(Variant(fKitaplik->text() + QStringLiteral("\r\n") + mesaj),
                                  QStringLiteral("PKCS#11 KİTAPLIK HATASI !"), Kitaplik::mrHata,
                                  {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
    return false;
}

// Rebuilds the reader list and selects the first entry, if there is one. Changes of the index stay
// silent in the meantime, so the caller decides when the certificates are listed. The earlier
// guard state is restored because EImzaAyarlariniYukle calls this while its own loading is still
// going on.
void TAyarlar_Sanal::KartOkuyuculariDoldur() {
    TKumSaati kum;
    const bool y = fYukleniyor;
    fYukleniyor = true;
    fOkuyucu->clear();
    if (PKCS11Ac()) {
        const auto okuyucular = DijitalImza::PKCS11Okuyuculari(fKitaplik->text());
        // The library is asked a second time here and may fail although the test before succeeded,
        // so the result is checked in the loop's condition. The item data is the reader's number,
        // which the certificate listing passes on.
        for (int i = 0; okuyucular && i < okuyucular->size(); ++i)
            fOkuyucu->addItem(
                QString::fromUtf8(okuyucular->at(i).KartVar ? "💳 " : "○ ") + okuyucular->at(i).Aciklama, i);
    }
    fOkuyucu->setCurrentIndex(fOkuyucu->count() > 0 ? 0 : -1);
    fYukleniyor = y;
    SatirlariGoster();
}

// The readers come first because the listing needs a chosen one. Emptying the list for the other
// source is done under the guard, so the certificates are listed once at the end and not for each
// change of the index.
void TAyarlar_Sanal::SertifikaKaynagiDegisti() {
    if (fKaynak->currentData().toInt() == 1)
        KartOkuyuculariDoldur();
    else {
        const bool y = fYukleniyor;
        fYukleniyor = true;
        fOkuyucu->clear();
        fOkuyucu->setCurrentIndex(-1);
        fYukleniyor = y;
    }
    SatirlariGoster();
    SertifikalariListele();
    EImzaDegisti();
}

// A new library can bring other readers, so the reader list is rebuilt before the certificates are
// read through it.
void TAyarlar_Sanal::KitaplikDegisti() {
    KartOkuyuculariDoldur();
    SertifikalariListele();
    EImzaDegisti();
}

void TAyarlar_Sanal::EImzaDegisti() {
    if (fYukleniyor) return;
    // Separate from the save button's state: without this mark btnKaydetClick leaves the
    // e-signature values alone, even when other settings are saved.
    feImzaAyarlariDegisti = true;
    fKaydet->setEnabled(true);
}

void TAyarlar_Sanal::VarsayilanSertifikaYap() {
    QTreeWidgetItem* secili = fSertifikalar->currentItem();
    if (!secili) return;
    // Only the serial number is remembered, and it is written by the save button. The ticks are
    // moved in the list as it stands, so the card need not be read again.
    VarsayilanEImzaSeriNo = secili->text(6);
    for (int i = 0; i < fSertifikalar->topLevelItemCount(); ++i) {
        QTreeWidgetItem* s = fSertifikalar->topLevelItem(i);
        s->setText(0, s == secili ? QStringLiteral("✔") : QString());
        s->setData(0, Qt::UserRole, s == secili);
    }
    EImzaDegisti();
}

// Copies a certificate file into the program's store and shows the new list. A refusal by the
// store is reported with its own message and changes nothing else. The new certificate does not
// become the default by itself.
bool TAyarlar_Sanal::SertifikaEkle(const QString& Dosya, const QString& Parola) {
    QString seri, mesaj;
    if (!DijitalImza::TSertifikaDeposu(SertifikaKlasoru()).Ekle(Dosya, Parola, &seri, &mesaj)) {
        Kitaplik::Bildir(mesaj, QStringLiteral("DİKKAT !"), Kitaplik::mrDikkat1);
        return false;
    }
    // The store opens its files with the card PIN: the password becomes the PIN to keep.
    if (fPin->text().isEmpty() && !Parola.isEmpty()) {
        fPin->setText(Parola);
        // setText clears the modified mark, so it is set by hand to make the password count as
        // typed.
        fPin->setModified(true);
        EImzaDegisti();
    }
    SertifikalariListele();
    return true;
}
