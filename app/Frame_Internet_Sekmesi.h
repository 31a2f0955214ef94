#pragma once
// The "İNTERNET" screen: Qt WebEngine is not part of this system's libraries, so the pages open in
// the system's browser (QDesktopServices); the screen keeps the address bar, the web search and
// the home page.
#include <QUrl>
#include <QWidget>
#include <functional>

class QLineEdit;

class TInternet_Sekmesi : public QWidget {
public:
    explicit TInternet_Sekmesi(QWidget* parent = nullptr);

    // The start and home address; a setting.
    QUrl AcilisAdresi = QUrl(QStringLiteral("https://www.kavlor.com.tr/"));
    // Where the pages open (tests replace it); the system browser by default.
    std::function<void(const QUrl&)> TarayiciAc;

    void Navigasyon(const QUrl& Adres);
    void AnaSayfa() { Navigasyon(AcilisAdresi); }
    void Ara(const QString& Metin);

    QLineEdit* eInternetAdresCubugu_NM() const { return fAdres; }
    QLineEdit* GoogledaAra() const { return fArama; }

private:
    QLineEdit* fAdres;
    QLineEdit* fArama;
};
