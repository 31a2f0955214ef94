#include "modules/tools/screens/Form_Hakkinda.h"

#include "modules/tools/VersiyonBilgileri.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A link in blue, underlined while the mouse is over it; opened through the desktop.
QLabel* Baglanti(const QString& adres, const QString& metin, QWidget* sahip) {
    auto* l = new QLabel(sahip);
    auto yaz = [l, adres, metin](bool alti) {
        l->setText(QStringLiteral("<a href=\"%1\" style=\"color:#0000ff;text-decoration:%2\">%3</a>")
                       .arg(adres.toHtmlEscaped(),
                            alti ? QStringLiteral("underline") : QStringLiteral("none"),
                            metin.toHtmlEscaped()));
    };
    yaz(false);
    l->setOpenExternalLinks(true);
    l->setTextInteractionFlags(Qt::TextBrowserInteraction);
    QObject::connect(l, &QLabel::linkHovered, l, [yaz](const QString& a) { yaz(!a.isEmpty()); });
    return l;
}

} // namespace

void HakkindaGoster(QWidget* Sahip) {
    QDialog d(Sahip);
    d.setObjectName(QStringLiteral("THakkinda"));
    d.setWindowTitle(QStringLiteral("Hakkında"));
    auto* dikey = new QVBoxLayout(&d);
    auto* surum =
        new QLabel(QStringLiteral("Belvoran® Kavlor v") + VersiyonBilgileri::ProgramVersiyonu(), &d);
    surum->setObjectName(QStringLiteral("lblVersiyon"));
    QFont f = surum->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    surum->setFont(f);
    dikey->addWidget(surum);
    dikey->addWidget(new QLabel(QStringLiteral("Copyright © Belvoran Yazılım"), &d));
    dikey->addWidget(new QLabel(QStringLiteral("Tüm hakları saklıdır."), &d));
    dikey->addWidget(new QLabel(QStringLiteral("Bu program telif hakkı yasalarıyla korunmaktadır; izinsiz "
                                               "çoğaltılması ve dağıtılması yasaktır."),
                                &d));
    const QString site = VersiyonBilgileri::WebSitesi(), posta = VersiyonBilgileri::EPostaAdresi();
    if (!site.isEmpty()) dikey->addWidget(Baglanti(site, site, &d));
    if (!posta.isEmpty()) dikey->addWidget(Baglanti(QStringLiteral("mailto:") + posta, posta, &d));
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    auto* tamam = new QPushButton(QStringLiteral("&Tamam"), &d);
    tamam->setDefault(true);
    QObject::connect(tamam, &QPushButton::clicked, &d, &QDialog::accept);
    alt->addWidget(tamam);
    dikey->addLayout(alt);
    dikey->setSizeConstraint(QLayout::SetFixedSize); // sized to its contents
    d.exec();
}
