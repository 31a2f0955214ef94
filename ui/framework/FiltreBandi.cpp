/*
 * Turns declared rows into the editors of a screen and later reads their values back. Yerlestir is
 * the path of a row: it takes or makes the editor, sets it up, places it in a group's form or on
 * the band's own layout, and notes it under its key and print variable. A row may reshape the
 * form's last line, so row order decides which editors stand together. Changes run through Degisti
 * to OnDegisti.
 */
#include "ui/framework/FiltreBandi.h"

#include "platform/ui/Editors.h"
#include "ui/framework/KodGirisi.h"
#include "ui/framework/MurvaExpressEditors.h"
#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace MurvaExpress {

TFiltreBandi::TFiltreBandi(QWidget* Sahip, QLayout* Yerlesim) : fSahip(Sahip), fYerlesim(Yerlesim) {}

template <class E> QWidget* TFiltreBandi::UyeEditoru(E*& Editor, bool Hazir) {
    if (!Hazir || !Editor) Editor = new E(fSahip);
    return Editor;
}
// The header's Ekle calls UyeEditoru for each type in TFiltreUyesi while the body is only here, so
// a type added to that variant needs a line in this list or the program does not link.
template QWidget* TFiltreBandi::UyeEditoru(QComboBox*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(QCheckBox*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(QLineEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TcxLabel*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TcxButtonEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TcxImageComboBox*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(KodGirisi::TvxKodEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TvxTarihAraligi*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TvxDateEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(QSpinBox*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(QDoubleSpinBox*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(QLabel*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TcxComboBox*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TcxDateEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(QDateEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(QTimeEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TvxCurrencyEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(QToolButton*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TcxTextEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TcxCurrencyEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TcxSpinEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(QPushButton*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TvxTextEdit*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TvxLabel*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(TcxMemo*&, bool);
template QWidget* TFiltreBandi::UyeEditoru(QPlainTextEdit*&, bool);

QWidget* TFiltreBandi::TurEditoru(QWidget* sahip, const TSatir& s, bool Satirda) {
    if (s.Dugme) return new QPushButton(sahip);
    switch (s.Editor) {
    case aeTarih: {
        if (Satirda) return new TvxDateEdit(sahip); // one date of a form
        // A range of the kind: the declared periods, its default among them.
        auto* t = new TvxTarihAraligi(sahip);
        TvxTarihAraligiDonemleri d = {tadTumKayitlar,  tadCalisilanAyaKadar, tadBuguneKadar,
                                      tadCalisilanYil, tadOzelTarih,         tadAylar,
                                      tadCalismaDonemi};
        if (!(s.Bayraklar & fbKisa))
            for (TvxTarihAraligiDonemi p :
                 {tadBugun, tadSon7Gun, tadSon15Gun, tadSon30Gun, tadSonUcAy, tadSonAltiAy})
                d = d + TvxTarihAraligiDonemleri{p};
        // Joins the default so the period Ayarla sets is one on offer: with fbKisa and tadSon7Gun
        // the set is the seven periods plus that one.
        if (s.Varsayilan != VarsayilanYok)
            d = d + TvxTarihAraligiDonemleri{TvxTarihAraligiDonemi(s.Varsayilan)};
        t->SetDonemler(d);
        return t;
    }
    case aeOnay:
        return new QCheckBox(sahip);
    case aeSecim:
        return new QComboBox(sahip);
    default:
        return new QLineEdit(sahip);
    }
}

// Goes by the editor's real type, not s.Editor, so a member's editor is set up like one of the
// band's own. Defaults are given before the change handlers are joined, so setting them reports no
// change.
void TFiltreBandi::Ayarla(QWidget* Editor, const TSatir& s) {
    const bool varsayilan = s.Varsayilan != VarsayilanYok;
    const bool izle = s.Degisince != fdYok;
    const auto degisti = [this, ne = s.Degisince] { Degisti(ne); };
    if (auto* c = qobject_cast<QComboBox*>(Editor)) {
        if (s.Secenekler)
            for (const QString& o : QString::fromUtf16(s.Secenekler).split(u';', Qt::SkipEmptyParts)) {
                // Cut at the first equals sign: "3=A;7=B" makes item A with value 3 and item B
                // with value 7, while "A;B" makes items without values.
                if (const qsizetype esit = o.indexOf(u'='); esit >= 0)
                    c->addItem(o.mid(esit + 1), o.left(esit).toInt());
                else
                    c->addItem(o);
            }
        // The first item decides how the default is read: 7 finds item B of "3=A;7=B" at place 1,
        // while in "A;B" a default of 1 is itself the place. A value not found selects nothing.
        if (varsayilan)
            c->setCurrentIndex(c->itemData(0).isValid() ? c->findData(s.Varsayilan) : s.Varsayilan);
        if (izle) QObject::connect(c, &QComboBox::currentIndexChanged, fSahip, degisti);
    } else if (auto* c = qobject_cast<QCheckBox*>(Editor)) {
        if (!(s.Bayraklar & fbBaslikSolda)) c->setText(s.Baslik ? QString::fromUtf16(s.Baslik) : QString());
        if (varsayilan) c->setChecked(s.Varsayilan != 0);
        if (izle) QObject::connect(c, &QCheckBox::toggled, fSahip, degisti);
    } else if (auto* b = qobject_cast<QPushButton*>(Editor)) {
        b->setText(s.Baslik ? QString::fromUtf16(s.Baslik) : QString());
        b->setFlat(s.Bayraklar & fbDuz);
    } else if (auto* l = qobject_cast<QLineEdit*>(Editor)) {
        if (s.Uzunluk > 0) l->setMaxLength(s.Uzunluk);
        if (izle) QObject::connect(l, &QLineEdit::textChanged, fSahip, degisti);
    } else if (auto* k = qobject_cast<KodGirisi::TvxKodEdit*>(Editor)) {
        if (s.Uzunluk > 0) k->Properties()->MaxLength = s.Uzunluk;
        if (izle) k->Properties()->OnChange = [degisti](TcxCustomEdit*) { degisti(); };
    } else if (auto* t = qobject_cast<TvxTarihAraligi*>(Editor)) {
        if (varsayilan) t->SetDonem(TvxTarihAraligiDonemi(s.Varsayilan));
        if (izle) t->OnChange = [degisti](TvxTarihAraligi*) { degisti(); };
        fTarihAraliklari << t;
        // Read back after the default is set, so a range without one returns to the period it had
        // here. The two lists must grow together, as TarihleriSifirla pairs them by index.
        fDonemler << int(t->GetDonem());
    } else if (auto* d = qobject_cast<TvxDateEdit*>(Editor)) {
        // A single date takes no default from the row: Varsayilan is not read here.
        if (izle) d->Properties()->OnChange = [degisti](TcxCustomEdit*) { degisti(); };
    }
}

void TFiltreBandi::Tiklaninca(QWidget* Dugme, std::function<void()> Is) {
    if (auto* b = qobject_cast<QPushButton*>(Dugme))
        QObject::connect(b, &QPushButton::clicked, fSahip, std::move(Is));
}

// When e is null, kutu goes by the declared kind, otherwise by the editor's real type. With
// fbBaslikSolda an aeOnay row gives kutu false, so its caption becomes the line's label.
QWidget* TFiltreBandi::Yerlestir(const void* Anahtar, const TSatir& s, QWidget* e) {
    // A check box or a button the band makes carries its caption, unless the line's label shows it; a
    // button member carries its caption always.
    const bool kutu =
        ((e ? qobject_cast<QCheckBox*>(e) != nullptr : (s.Editor == aeOnay || s.Dugme) && !s.Olustur) &&
         !(s.Bayraklar & fbBaslikSolda)) ||
        qobject_cast<QPushButton*>(e) != nullptr;
    const QString baslik = s.Baslik ? QString::fromUtf16(s.Baslik) : QString();
    if (s.Grup) {
        // A line of the group's form, the group made on its first line.
        const QString ad = QString::fromUtf16(s.Grup);
        // GrupFormu has to come before the group's first row; its form is then found here and no
        // box is made.
        QFormLayout* form = fGruplar.value(ad);
        if (!form) {
            auto* g = new QGroupBox(ad, fSahip);
            form = new QFormLayout(g);
            fYerlesim->addWidget(g);
            fGruplar.insert(ad, form);
        }
        if (!e) {
            QWidget* sahip = form->parentWidget();
            e = s.Olustur ? s.Olustur(sahip) : TurEditoru(sahip, s, true);
        }
        // A row with Olustur skips Ayarla, so its Varsayilan, Uzunluk and Degisince have no
        // effect; name, tool tip and width still apply.
        if (!s.Olustur) Ayarla(e, s);
        Adlandir(e, s);
        const bool esit = s.Bayraklar & fbEsit;
        const bool yanina = s.Bayraklar & fbYanina;
        // fbKutuda chooses Kutuya in place of Yanina. A helper that returns false has left the
        // form untouched, so the next way can be tried, and in the end the editor gets its own
        // line.
        const bool yerlesti =
            (yanina && (s.Bayraklar & fbKutuda)
                 ? Kutuya(form, e, s.Bayraklar & fbIlkGenis)
                 : yanina && Yanina(form, e, s.Bayraklar & (fbGenis | fbEsit) ? 1 : 0, esit,
                                    s.Bayraklar & fbIlkGenis, s.Bayraklar & fbSonaBosluk)) ||
            ((s.Bayraklar & fbYanAlana) && YanAlana(form, e));
        if (!yerlesti) {
            if (s.Bayraklar & fbBosEtiket)
                form->addRow(QString(), e);
            else if (kutu || baslik.isEmpty())
                form->addRow(e);
            else
                form->addRow(baslik, e);
        }
        if (s.Bayraklar & fbGizli) e->setVisible(false);
    } else {
        // A check box carries its caption; the other editors sit in a group box of it.
        QGroupBox* grup = !baslik.isEmpty() && !kutu ? new QGroupBox(baslik, fSahip) : nullptr;
        if (!e) {
            QWidget* sahip = grup ? static_cast<QWidget*>(grup) : fSahip;
            e = s.Olustur ? s.Olustur(sahip) : TurEditoru(sahip, s, false);
        }
        if (!s.Olustur) Ayarla(e, s);
        Adlandir(e, s);
        if (grup) (new QVBoxLayout(grup))->addWidget(e);
        QWidget* oge = grup ? static_cast<QWidget*>(grup) : e;
        // Hides the whole box where there is one, so showing the row again means showing that box,
        // not only the editor.
        if (s.Bayraklar & fbGizli) oge->setVisible(false);
        fYerlesim->addWidget(oge);
    }
    // The key is an address, in Kur that of the row, so Editor and Doldur must be given the same
    // table and not a copy of it.
    if (Anahtar) fEditorler.insert(Anahtar, e);
    if (s.Degisken) fDegiskenler.append({QString::fromLatin1(s.Degisken), e});
    return e;
}

void TFiltreBandi::Adlandir(QWidget* Editor, const TSatir& s) {
    if (s.Ad) Editor->setObjectName(QString::fromLatin1(s.Ad));
    if (s.Ipucu) Editor->setToolTip(QString::fromUtf16(s.Ipucu));
    if (s.Genislik > 0) Editor->setFixedWidth(s.Genislik);
}

// Appends to a line that is already a QHBoxLayout, or first wraps its lone editor in one. Esit and
// IlkGenis weigh that first editor only while wrapping: fbEsit gives stretches 1 and 1, fbGenis 0
// and 1; a third editor just adds its own Uzama.
bool TFiltreBandi::Yanina(QFormLayout* f, QWidget* Editor, int Uzama, bool Esit, bool IlkGenis, bool Bosluk) {
    if (f->rowCount() == 0) return false;
    // The line before becomes a line of editors side by side, under its own caption.
    const int r = f->rowCount() - 1;
    QLayoutItem* alan = f->itemAt(r, QFormLayout::FieldRole);
    if (!alan) alan = f->itemAt(r, QFormLayout::SpanningRole);
    auto* yatay = alan ? qobject_cast<QHBoxLayout*>(alan->layout()) : nullptr;
    if (!yatay && alan && alan->widget()) {
        QLayoutItem* etiket = f->itemAt(r, QFormLayout::LabelRole);
        const bool etiketli = etiket != nullptr;
        // A line with an empty label beside it keeps its place in the field column.
        const bool alanda = f->itemAt(r, QFormLayout::SpanningRole) == nullptr;
        const QString onceki = etiketli ? static_cast<QLabel*>(etiket->widget())->text() : QString();
        // takeRow keeps the widgets alive, so the first editor can be placed again; the row's
        // items and label must then be deleted here, after the caption was copied.
        const QFormLayout::TakeRowResult satir = f->takeRow(r);
        QWidget* ilk = satir.fieldItem->widget();
        delete satir.fieldItem;
        if (satir.labelItem) {
            delete satir.labelItem->widget();
            delete satir.labelItem;
        }
        yatay = new QHBoxLayout;
        yatay->addWidget(ilk, Esit || IlkGenis ? 1 : 0);
        if (etiketli || alanda)
            f->addRow(onceki, yatay);
        else
            f->addRow(yatay);
    }
    if (!yatay) return false;
    yatay->addWidget(Editor, Uzama);
    if (Bosluk) yatay->addStretch(1);
    return true;
}

// A line made by Yanina holds a layout, not a widget, and is refused.
bool TFiltreBandi::Kutuya(QFormLayout* f, QWidget* Editor, bool IlkGenis) {
    if (f->rowCount() == 0) return false;
    const int r = f->rowCount() - 1;
    QLayoutItem* alan = f->itemAt(r, QFormLayout::FieldRole);
    if (!alan || !alan->widget()) return false;
    QLayoutItem* etiket = f->itemAt(r, QFormLayout::LabelRole);
    const QString baslik =
        etiket && etiket->widget() ? static_cast<QLabel*>(etiket->widget())->text() : QString();
    const QFormLayout::TakeRowResult satir = f->takeRow(r);
    QWidget* ilk = satir.fieldItem->widget();
    delete satir.fieldItem;
    if (satir.labelItem) {
        delete satir.labelItem->widget();
        delete satir.labelItem;
    }
    // The box stands alone until the line takes it, as a pair made before its line is.
    auto* kutu = new QWidget;
    auto* yatay = new QHBoxLayout(kutu);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->addWidget(ilk, IlkGenis ? 1 : 0);
    yatay->addWidget(Editor, IlkGenis ? 0 : 1);
    f->addRow(baslik, kutu);
    return true;
}

// Takes only a line that spans the form, such as a check box added without a label; a line with a
// caption or an empty label gives false, and Yerlestir makes a new line.
bool TFiltreBandi::YanAlana(QFormLayout* f, QWidget* Editor) {
    if (f->rowCount() == 0) return false;
    const int r = f->rowCount() - 1;
    QLayoutItem* tek = f->itemAt(r, QFormLayout::SpanningRole);
    if (!tek || !tek->widget()) return false;
    const QFormLayout::TakeRowResult satir = f->takeRow(r);
    QWidget* ilk = satir.fieldItem->widget();
    delete satir.fieldItem;
    f->addRow(ilk, Editor);
    return true;
}

// OnDegisti is looked up at the moment of the change, so it may be set after the rows are built.
void TFiltreBandi::Degisti(TFiltreDegisimi Ne) {
    if (OnDegisti) OnDegisti(Ne);
}

// Only the ranges are reset; a single date is not in the list and keeps its value.
void TFiltreBandi::TarihleriSifirla() {
    for (qsizetype i = 0; i < fTarihAraliklari.size(); ++i)
        fTarihAraliklari[i]->SetDonem(TvxTarihAraligiDonemi(fDonemler[i]));
}

QList<std::pair<QString, QString>> TFiltreBandi::Degiskenler() const {
    QList<std::pair<QString, QString>> r;
    for (const auto& [ad, e] : fDegiskenler)
        r.append(
            {ad, qobject_cast<const TvxTarihAraligi*>(e) ? AralikMetni(Baslangic(e), Bitis(e)) : Metin(e)});
    return r;
}

// A single date is both the start and the end, so it reads as a range of one day.
TDateTime TFiltreBandi::Baslangic(const QWidget* Editor) {
    if (const auto* d = qobject_cast<const TvxDateEdit*>(Editor)) return d->Date();
    const auto* t = qobject_cast<const TvxTarihAraligi*>(Editor);
    return t ? t->GetBaslangic() : TDateTime();
}

TDateTime TFiltreBandi::Bitis(const QWidget* Editor) {
    if (const auto* d = qobject_cast<const TvxDateEdit*>(Editor)) return d->Date();
    const auto* t = qobject_cast<const TvxTarihAraligi*>(Editor);
    return t ? t->GetBitis() : TDateTime();
}

bool TFiltreBandi::Isaretli(const QWidget* Editor) {
    const auto* c = qobject_cast<const QCheckBox*>(Editor);
    return c && c->isChecked();
}

// The place, not the value behind the item: with B chosen in "3=A;7=B" this is 1. It is -1 when
// nothing is chosen or the editor is no combo box.
int TFiltreBandi::Sira(const QWidget* Editor) {
    const auto* c = qobject_cast<const QComboBox*>(Editor);
    return c ? c->currentIndex() : -1;
}

// A ticked check box reads as its caption and an unticked one as nothing; only a line edit's text
// is trimmed.
QString TFiltreBandi::Metin(const QWidget* Editor) {
    if (const auto* c = qobject_cast<const QComboBox*>(Editor)) return c->currentText();
    if (const auto* l = qobject_cast<const QLineEdit*>(Editor)) return l->text().trimmed();
    if (const auto* c = qobject_cast<const QCheckBox*>(Editor)) return c->isChecked() ? c->text() : QString();
    return {};
}

// The two blanks stay when a date is empty, so two empty dates give the blanks alone.
QString TFiltreBandi::AralikMetni(TDateTime Bas, TDateTime Son) {
    auto metin = [](TDateTime t) {
        return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
    };
    return metin(Bas) + QStringLiteral("  ") + metin(Son);
}

// Has the signature of Olustur, so a row can name it as its maker. Only the captions change; the
// buttons keep their standard roles.
QWidget* DugmeKutusu(QWidget* Sahip) {
    auto* b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Sahip);
    b->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Tamam"));
    b->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&İptal"));
    return b;
}

} // namespace MurvaExpress
