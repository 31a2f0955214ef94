/*
 * Edits one import template in a modal dialog that is built once and reused. Ac calls Hazirla,
 * which resets the state and fills the fields from the stored record or an empty one, then runs
 * the dialog; the OK button reaches accept only when Kaydet has checked and stored the record. The
 * caller's list of field names sets the grid rows, and row i always belongs to mapping slot i + 1,
 * both on loading and on saving. ID tells the two modes apart: negative is a new template,
 * anything else a stored one.
 */
#include "modules/imports/screens/Form_AktarimSablon_Detay.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "core/lib/KitaplikOturum.h"
#include "modules/imports/AktarimOrtak.h"
#include "modules/imports/screens/AktarimKomutlari.h"
#include "modules/imports/screens/CalismaSayfasiGorunumu.h"
#include "ui/framework/FiltreBandi.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// What is typed into a mapping cell is kept in capitals.
class TBuyukHarfDelegesi : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The standard editor is kept and only its typing is hooked. textEdited fires for the user's
    // input but not for setText, so the handler does not call itself again; textChanged would.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& o,
                          const QModelIndex& i) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, o, i);
        if (auto* e = qobject_cast<QLineEdit*>(w))
            QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
                // setText moves the cursor to the end, so the position is saved and put back;
                // otherwise a letter typed in the middle of "AC" would throw the cursor behind the
                // C. toUpper ignores the locale: "i" becomes the plain column letter "I", not the
                // Turkish "İ".
                const int p = e->cursorPosition();
                e->setText(t.toUpper());
                e->setCursorPosition(p);
            });
        return w;
    }
};

using AktarimEkranlari::Veritabani;

} // namespace

TGenel_AktarimSablon_Detay::TGenel_AktarimSablon_Detay(QWidget* Parent) : QDialog(Parent) {
    setObjectName(QStringLiteral("Genel_AktarimSablon_Detay"));
    setWindowTitle(AktarimSablonlari::KartBasligi);
    auto* lay = new QVBoxLayout(this);
    // The template's code, name, file kind and default file.
    using T = TGenel_AktarimSablon_Detay;
    using MurvaExpress::fdYok;
    static constexpr MurvaExpress::TFiltreSatiri<T> kAlanlar[] = {
        {.Uye = &T::aKodu,
         .Grup = u"Şablon",
         .Baslik = u"Kodu :",
         .Ad = "aKodu",
         .Uzunluk = 10,
         .Degisince = fdYok},
        {.Uye = &T::aSablonAdi,
         .Grup = u"Şablon",
         .Baslik = u"Şablon Adı :",
         .Ad = "aSablonAdi",
         .Uzunluk = 100,
         .Degisince = fdYok},
        {.Uye = &T::aDosyaTuru,
         .Grup = u"Şablon",
         .Baslik = u"Dosya Türü :",
         .Ad = "aDosyaTuru",
         .Degisince = fdYok},
        {.Uye = &T::aDosyaAdi,
         .Grup = u"Şablon",
         .Baslik = u"Dosya Adı :",
         .Ad = "aDosyaAdi",
         .Uzunluk = 200,
         .Degisince = fdYok},
    };
    auto* form = new QFormLayout;
    MurvaExpress::TFiltreBandi bant(this, form);
    bant.GrupFormu(QStringLiteral("Şablon"), form);
    // Kur has to come before the lines below: the editor members have no initial value in the
    // class, and aDosyaTuru and aDosyaAdi are used right after it.
    bant.Kur(std::span<const MurvaExpress::TFiltreSatiri<T>>(kAlanlar), this);
    // The position in this list is what gets stored: Kaydet writes currentIndex into DOSYA_TURU
    // and Hazirla selects by it. Reordering the list would change the kind of the templates
    // already stored.
    aDosyaTuru->addItems(AktarimSablonlari::DosyaTurleri());
    QAction* sec =
        aDosyaAdi->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), QLineEdit::TrailingPosition);
    connect(sec, &QAction::triggered, this, [this] {
        const QString d = QFileDialog::getOpenFileName(
            this, QStringLiteral("Kaynak Dosya Seçin"), aDosyaAdi->text(),
            QStringLiteral(
                "Tüm Transfer Dosyaları (*.xlsx *.xls *.csv *.txt);;Excel dosyaları (*.xlsx *.xls);;"
                "Metin dosyaları (*.csv *.txt)"));
        // A cancelled chooser returns an empty string, and the name already entered then stays.
        if (!d.isEmpty()) aDosyaAdi->setText(d);
    });
    lay->addLayout(form);
    grListe = new QTableWidget(0, 2, this);
    grListe->setObjectName(QStringLiteral("grListe"));
    grListe->setHorizontalHeaderLabels(
        {QStringLiteral("Alan Adı"), QStringLiteral("Sütun Adı veya Numarası")});
    grListe->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grListe->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // The view does not take ownership of a delegate, so the grid is also given as its parent to
    // have it deleted with the grid.
    grListe->setItemDelegateForColumn(1, new TBuyukHarfDelegesi(grListe));
    // Editing starts on any trigger, even a mere change of the current cell. The names in column 0
    // stay read-only through the item flags set in Hazirla.
    grListe->setEditTriggers(QAbstractItemView::AllEditTriggers);
    lay->addWidget(grListe, 1);
    // The preview: a workbook shown with its column letters while the mapping is filled; neither
    // stored nor the template's file.
    dxExcel_GY = new QTableWidget(this);
    dxExcel_GY->setObjectName(QStringLiteral("dxExcel_GY"));
    dxExcel_GY->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lay->addWidget(dxExcel_GY, 1);
    auto* dugmeler = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnDosyaYukle = dugmeler->addButton(QStringLiteral("Dosya Yükle"), QDialogButtonBox::ActionRole);
    btnDosyaYukle->setObjectName(QStringLiteral("btnDosyaYukle"));
    connect(btnDosyaYukle, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getOpenFileName(
            this, QStringLiteral("Kaynak Dosya Seçin"), SecilenDosyaYolu,
            QStringLiteral("Tüm Transfer Dosyaları (*.xls *.xlsx *.kxb);;Excel Dosyalar (*.xls *.xlsx)"));
        if (!d.isEmpty()) DosyayiYukle(d);
    });
    dugmeler->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    dugmeler->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("İptal"));
    // When Kaydet returns false the dialog stays open with the input as it was, so the user can
    // correct it and press the button again.
    connect(dugmeler, &QDialogButtonBox::accepted, this, [this] {
        if (Kaydet()) accept();
    });
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(dugmeler);
    resize(560, 760);
}

// The path is remembered only after a successful load, so after a failed one the next chooser
// still starts from the last workbook that could be shown.
bool TGenel_AktarimSablon_Detay::DosyayiYukle(const QString& DosyaAdi) {
    if (!CalismaSayfasiGorunumu::Yukle(dxExcel_GY, DosyaAdi)) return false;
    SecilenDosyaYolu = DosyaAdi;
    return true;
}

// Everything an earlier opening left in the shared dialog's record, fields and mapping rows is
// overwritten here, so it has to run before each showing.
void TGenel_AktarimSablon_Detay::Hazirla(int AktarimIslemTuru, const QStringList& SutunIsimleri,
                                         int Kayit_ID) {
    fAktarimIslemTuru = AktarimIslemTuru;
    // At most 50 fields are mapped; with 60 names the last 10 get no row. Row 0 uses slot 1 and
    // row 49 slot 50, so the limit also bounds the slot index used here and in Kaydet.
    fSutunIsimleri = SutunIsimleri.mid(0, 50);
    fKayit = Kitaplik::TSablonKaydi();
    ID = Kayit_ID;
    // A record that can no longer be read is reported, and the card then goes on as a new
    // template: ID back to -1 and the record emptied again, in case the read had filled part of
    // it.
    if (ID >= 0 && !AktarimSablonlari::Oku(Veritabani(), ID, fKayit)) {
        Kitaplik::Bildir(QStringLiteral("Ulaşmak istediğiniz kayıt veritabanında bulunamadı."),
                         QStringLiteral("DİKKAT !"));
        ID = -1;
        fKayit = Kitaplik::TSablonKaydi();
    }
    // A new template starts empty; a stored one shows its row.
    aKodu->setText(fKayit.KODU);
    aSablonAdi->setText(fKayit.SABLON_ADI);
    aDosyaTuru->setCurrentIndex(ID >= 0 ? fKayit.DOSYA_TURU : 0);
    aDosyaAdi->setText(fKayit.DOSYA_KONUM);
    // The code can be typed only for a new template. For a stored one the field is disabled, which
    // is why the focus below goes to the name instead.
    aKodu->setEnabled(ID < 0);
    grListe->setRowCount(int(fSutunIsimleri.size()));
    for (int i = 0; i < fSutunIsimleri.size(); ++i) {
        auto* ad = new QTableWidgetItem(fSutunIsimleri[i]);
        ad->setFlags(ad->flags() & ~Qt::ItemIsEditable);
        grListe->setItem(i, 0, ad);
        grListe->setItem(i, 1, new QTableWidgetItem(fKayit.SutunDegerleri[size_t(i + 1)]));
    }
    (ID < 0 ? aKodu : aSablonAdi)->setFocus();
}

// On true, ID holds the id Kaydet got from the store, also for a template that was new; the list
// screen uses it to select the row.
bool TGenel_AktarimSablon_Detay::Ac(int AktarimIslemTuru, const QStringList& SutunIsimleri, int Kayit_ID) {
    Hazirla(AktarimIslemTuru, SutunIsimleri, Kayit_ID);
    return exec() == QDialog::Accepted;
}

bool TGenel_AktarimSablon_Detay::Kaydet() {
    // A cell still being edited is taken over.
    aSablonAdi->setFocus();
    // The loop below reads the grid's items, and an open editor's text reaches its item only when
    // the editor is closed. Clearing the current cell does that.
    grListe->setCurrentIndex({});
    // Starting from the loaded record keeps whatever this screen does not show, such as mapping
    // slots beyond the grid's last row. The id is then set from ID, which alone decides between a
    // new and a stored template.
    Kitaplik::TSablonKaydi k = fKayit;
    k.ID = ID;
    k.ISLEM_TURU = fAktarimIslemTuru;
    k.KODU = aKodu->text().trimmed();
    k.SABLON_ADI = aSablonAdi->text();
    k.DOSYA_TURU = aDosyaTuru->currentIndex();
    k.DOSYA_KONUM = aDosyaAdi->text();
    for (int i = 0; i < grListe->rowCount(); ++i)
        k.SutunDegerleri[size_t(i + 1)] = grListe->item(i, 1) ? grListe->item(i, 1)->text() : QString();
    // The check returns both a message and the name of the field at fault; that name picks the
    // title and the field to focus. An empty code is reported as missing input, a code that was
    // filled in but refused as a failed save.
    const AktarimSablonlari::TKayitEngeli engel = AktarimSablonlari::KayitYapilabilir(Veritabani(), k);
    if (engel.Var()) {
        Kitaplik::Bildir(engel.Mesaj, engel.Alan == QLatin1String("KODU") && !k.KODU.isEmpty()
                                          ? QStringLiteral("KAYIT YAPILAMADI !")
                                          : QStringLiteral("EKSİK BİLGİ"));
        if (engel.Alan == QLatin1String("KODU"))
            aKodu->setFocus();
        else if (engel.Alan == QLatin1String("SABLON_ADI"))
            aSablonAdi->setFocus();
        else
            aDosyaTuru->setFocus();
        return false;
    }
    try {
        // ID changes only when the store succeeds. After an import error a new template therefore
        // still counts as new, and the next try starts from the same state. Other exception types
        // are not caught here.
        ID = AktarimSablonlari::Kaydet(Veritabani(), k, int(fSutunIsimleri.size()));
    } catch (const AktarimOrtak::EAktarimHatasi& e) {
        Kitaplik::Bildir(e.message(), QStringLiteral("KAYIT YAPILAMADI !"));
        return false;
    }
    fKayit = k;
    return true;
}

// The dialog is made on first use. QPointer turns null if it is deleted, and the next call then
// builds a new one instead of returning a dangling pointer.
TGenel_AktarimSablon_Detay* Genel_AktarimSablon_DetayOrnegi() {
    static QPointer<TGenel_AktarimSablon_Detay> f;
    if (!f) f = new TGenel_AktarimSablon_Detay;
    return f;
}
