#include "ui/framework/FiltreBandi.h"

#include "ui/framework/VxTarihAraligi.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace MurvaExpress {

TFiltreBandi::TFiltreBandi(QWidget* Sahip, QBoxLayout* Yerlesim) : fSahip(Sahip), fYerlesim(Yerlesim) {}

QWidget* TFiltreBandi::Ekle(const void* Anahtar, TAlanEditorTuru Editor, const char16_t* Baslik,
                            const char* Ad, int Varsayilan, const char16_t* Secenekler, unsigned Bayraklar,
                            TFiltreDegisimi Degisince, const char* Degisken) {
    // A check box carries its caption; the other editors sit in a group box of it.
    QGroupBox* grup =
        Baslik && Editor != aeOnay ? new QGroupBox(QString::fromUtf16(Baslik), fSahip) : nullptr;
    QWidget* sahip = grup ? static_cast<QWidget*>(grup) : fSahip;
    QWidget* e = nullptr;
    switch (Editor) {
    case aeTarih: {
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
        e = t;
        break;
    }
    case aeOnay: {
        auto* c = new QCheckBox(Baslik ? QString::fromUtf16(Baslik) : QString(), sahip);
        c->setChecked(Varsayilan != 0);
        if (Degisince != fdYok)
            QObject::connect(c, &QCheckBox::toggled, fSahip, [this, Degisince] { Degisti(Degisince); });
        e = c;
        break;
    }
    case aeSecim: {
        auto* c = new QComboBox(sahip);
        if (Secenekler) c->addItems(QString::fromUtf16(Secenekler).split(u';'));
        c->setCurrentIndex(Varsayilan);
        if (Degisince != fdYok)
            QObject::connect(c, &QComboBox::currentIndexChanged, fSahip,
                             [this, Degisince] { Degisti(Degisince); });
        e = c;
        break;
    }
    default: {
        auto* l = new QLineEdit(sahip);
        if (Degisince != fdYok)
            QObject::connect(l, &QLineEdit::textChanged, fSahip, [this, Degisince] { Degisti(Degisince); });
        e = l;
        break;
    }
    }
    if (Ad) e->setObjectName(QString::fromLatin1(Ad));
    if (grup) (new QVBoxLayout(grup))->addWidget(e);
    QWidget* oge = grup ? static_cast<QWidget*>(grup) : e;
    if (Bayraklar & fbGizli) oge->setVisible(false);
    fYerlesim->addWidget(oge);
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
    const auto* t = qobject_cast<const TvxTarihAraligi*>(Editor);
    return t ? t->GetBaslangic() : TDateTime();
}

TDateTime TFiltreBandi::Bitis(const QWidget* Editor) {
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
