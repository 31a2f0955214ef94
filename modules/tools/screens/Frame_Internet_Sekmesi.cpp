#include "modules/tools/screens/Frame_Internet_Sekmesi.h"

#include "core/lib/InternetAdresleri.h"
#include "core/lib/KitaplikOturumAyarlari.h"
#include "platform/os/SettingsStore.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QUrl& UreticiSayfasi() {
    static const QUrl u(QStringLiteral("https://www.kavlor.com.tr/"));
    return u;
}

QUrl& Varsayilan() {
    static QUrl u = UreticiSayfasi();
    return u;
}

bool WebAdresi(const QUrl& u) {
    return u.isValid() && !u.host().isEmpty() &&
           (u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http"));
}

} // namespace

QUrl InternetAcilisAdresiOku(const os::SettingsStore& Depo) {
    const std::optional<QString> s =
        Depo.readString(Kitaplik::OturumAyarlariAnahtari(), QStringLiteral("InternetAcilisAdresi"));
    const QUrl u = s ? QUrl(s->trimmed()) : QUrl();
    return WebAdresi(u) ? u : UreticiSayfasi();
}

QUrl TInternet_Sekmesi::VarsayilanAcilisAdresi() {
    return Varsayilan();
}

void TInternet_Sekmesi::VarsayilanAcilisAdresiAyarla(const QUrl& Adres) {
    Varsayilan() = WebAdresi(Adres) ? Adres : UreticiSayfasi();
}

TInternet_Sekmesi::TInternet_Sekmesi(QWidget* parent) : TOlcekliFrame(parent) {
    setObjectName(QStringLiteral("TInternet_Sekmesi"));
    setWindowTitle(QStringLiteral("İNTERNET"));
    FrameKontrol1 = new TFrameKontrol(this);
    FrameKontrol1->Baslik = QStringLiteral("İNTERNET");
    auto* l = new QHBoxLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Adres")));
    fAdres = new QLineEdit;
    fAdres->setObjectName(QStringLiteral("eInternetAdresCubugu_NM"));
    l->addWidget(fAdres, 2);
    auto* ana = new QPushButton(QStringLiteral("Ana Sayfa"));
    l->addWidget(ana);
    l->addWidget(new QLabel(QStringLiteral("Google'da Ara")));
    fArama = new QLineEdit;
    fArama->setObjectName(QStringLiteral("eGoogledaAra"));
    l->addWidget(fArama, 1);
    connect(ana, &QPushButton::clicked, this, [this] { AnaSayfa(); });
    connect(fAdres, &QLineEdit::returnPressed, this, [this] {
        if (fAdres->isModified()) Navigasyon(QUrl::fromUserInput(fAdres->text()));
    });
    connect(fArama, &QLineEdit::returnPressed, this, [this] { Ara(fArama->text()); });
}

void TInternet_Sekmesi::Navigasyon(const QUrl& Adres) {
    // Only web addresses leave the program: a typed "file:" or other scheme opens nothing.
    if (!Adres.isValid() ||
        (Adres.scheme() != QLatin1String("https") && Adres.scheme() != QLatin1String("http")))
        return;
    fAdres->setText(Adres.toString());
    fAdres->setModified(false);
    if (TarayiciAc)
        TarayiciAc(Adres);
    else
        QDesktopServices::openUrl(Adres);
}

void TInternet_Sekmesi::Ara(const QString& Metin) {
    Navigasyon(InternetAdresleri::AramaAdresi(Metin));
}
