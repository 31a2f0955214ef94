#include "ui/framework/FiltreBandi.h"

#include "ui/framework/VxDateEdit.h"
#include "ui/framework/VxTarihAraligi.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace MurvaExpress {

TFiltreBandi::TFiltreBandi(QWidget* Sahip, QLayout* Yerlesim) : fSahip(Sahip), fYerlesim(Yerlesim) {}

QWidget* TFiltreBandi::SatirEditoru(QWidget* sahip, TAlanEditorTuru Editor, const char16_t* Baslik,
                                    int Varsayilan, const char16_t* Secenekler, unsigned Bayraklar,
                                    TFiltreDegisimi Degisince, bool Satir) {
    switch (Editor) {
    case aeTarih: {
        if (Satir) return new TvxDateEdit(sahip); // one date of a form
        auto* t = new TvxTarihAraligi(sahip);
        TvxTarihAraligiDonemleri d = {tadTumKayitlar,  tadCalisilanAyaKadar, tadBuguneKadar,
                                      tadCalisilanYil, tadOzelTarih,         tadAylar,
                                      tadCalismaDonemi};
        if (!(Bayraklar & fbKisa))
            for (TvxTarihAraligiDonemi p :
                 {tadBugun, tadSon7Gun, tadSon15Gun, tadSon30Gun, tadSonUcAy, tadSonAltiAy})
                d = d + TvxTarihAraligiDonemleri{p};
        d = d + TvxTarihAraligiDonemleri{TvxTarihAraligiDonemi(Varsayilan)};
        t->SetDonemler(d);
        t->SetDonem(TvxTarihAraligiDonemi(Varsayilan));
        if (Degisince != fdYok) t->OnChange = [this, Degisince](TvxTarihAraligi*) { Degisti(Degisince); };
        fTarihAraliklari << t;
        fDonemler << Varsayilan;
        return t;
    }
    case aeOnay: {
        auto* c = new QCheckBox(Baslik ? QString::fromUtf16(Baslik) : QString(), sahip);
        c->setChecked(Varsayilan != 0);
        if (Degisince != fdYok)
            QObject::connect(c, &QCheckBox::toggled, fSahip, [this, Degisince] { Degisti(Degisince); });
        return c;
    }
    case aeSecim: {
        auto* c = new QComboBox(sahip);
        if (Secenekler) c->addItems(QString::fromUtf16(Secenekler).split(u';'));
        c->setCurrentIndex(Varsayilan);
        if (Degisince != fdYok)
            QObject::connect(c, &QComboBox::currentIndexChanged, fSahip,
                             [this, Degisince] { Degisti(Degisince); });
        return c;
    }
    default: {
        auto* l = new QLineEdit(sahip);
        if (Degisince != fdYok)
            QObject::connect(l, &QLineEdit::textChanged, fSahip, [this, Degisince] { Degisti(Degisince); });
        return l;
    }
    }
}

QWidget* TFiltreBandi::Ekle(const void* Anahtar, TAlanEditorTuru Editor, const char16_t* Baslik,
                            const char* Ad, int Varsayilan, const char16_t* Secenekler, unsigned Bayraklar,
                            TFiltreDegisimi Degisince, const char* Degisken, const char16_t* Grup,
                            QWidget* (*Olustur)(QWidget*)) {
    QWidget* e = nullptr;
    if (Grup) {
        // A line of the group's form, the group made on its first line.
        const QString ad = QString::fromUtf16(Grup);
        QFormLayout* form = fGruplar.value(ad);
        if (!form) {
            auto* g = new QGroupBox(ad, fSahip);
            form = new QFormLayout(g);
            fYerlesim->addWidget(g);
            fGruplar.insert(ad, form);
        }
        QWidget* sahip = form->parentWidget();
        e = Olustur ? Olustur(sahip)
                    : SatirEditoru(sahip, Editor, Baslik, Varsayilan, Secenekler, Bayraklar, Degisince, true);
        if (Ad) e->setObjectName(QString::fromLatin1(Ad));
        if (Editor == aeOnay && !Olustur)
            form->addRow(e);
        else
            form->addRow(Baslik ? QString::fromUtf16(Baslik) : QString(), e);
        if (Bayraklar & fbGizli) e->setVisible(false);
    } else {
        // A check box carries its caption; the other editors sit in a group box of it.
        QGroupBox* grup =
            Baslik && Editor != aeOnay ? new QGroupBox(QString::fromUtf16(Baslik), fSahip) : nullptr;
        QWidget* sahip = grup ? static_cast<QWidget*>(grup) : fSahip;
        e = Olustur
                ? Olustur(sahip)
                : SatirEditoru(sahip, Editor, Baslik, Varsayilan, Secenekler, Bayraklar, Degisince, false);
        if (Ad) e->setObjectName(QString::fromLatin1(Ad));
        if (grup) (new QVBoxLayout(grup))->addWidget(e);
        QWidget* oge = grup ? static_cast<QWidget*>(grup) : e;
        if (Bayraklar & fbGizli) oge->setVisible(false);
        fYerlesim->addWidget(oge);
    }
    fEditorler.insert(Anahtar, e);
    if (Degisken) fDegiskenler.append({QString::fromLatin1(Degisken), e});
    return e;
}

void TFiltreBandi::Degisti(TFiltreDegisimi Ne) {
    if (OnDegisti) OnDegisti(Ne);
}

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

int TFiltreBandi::Sira(const QWidget* Editor) {
    const auto* c = qobject_cast<const QComboBox*>(Editor);
    return c ? c->currentIndex() : -1;
}

QString TFiltreBandi::Metin(const QWidget* Editor) {
    if (const auto* c = qobject_cast<const QComboBox*>(Editor)) return c->currentText();
    if (const auto* l = qobject_cast<const QLineEdit*>(Editor)) return l->text().trimmed();
    if (const auto* c = qobject_cast<const QCheckBox*>(Editor)) return c->isChecked() ? c->text() : QString();
    return {};
}

QString TFiltreBandi::AralikMetni(TDateTime Bas, TDateTime Son) {
    auto metin = [](TDateTime t) {
        return t.isEmpty() ? QString() : t.toQDate().toString(QStringLiteral("dd.MM.yyyy"));
    };
    return metin(Bas) + QStringLiteral("  ") + metin(Son);
}

} // namespace MurvaExpress
