#pragma once
// The "İNTERNET" screen: Qt WebEngine is not part of this system's libraries, so the pages open in
// the system's browser (QDesktopServices); the screen keeps the address bar, the web search and
// the home page.
#include "ui/framework/MurvaFrames.h"

#include <QUrl>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace os {
class SettingsStore;
} // namespace os

// The start and home address of the session settings ("InternetAcilisAdresi"); the maker's home
// page when it is missing or not a web address.
QUrl InternetAcilisAdresiOku(const os::SettingsStore& Depo);

class TInternet_Sekmesi : public TOlcekliFrame {
    Q_OBJECT
public:
    explicit TInternet_Sekmesi(QWidget* parent = nullptr);

    // The address new screens start from (the main window sets it from the settings).
    static QUrl VarsayilanAcilisAdresi();
    static void VarsayilanAcilisAdresiAyarla(const QUrl& Adres);

    TFrameKontrol* FrameKontrol1;
    // The start and home address; a setting.
    QUrl AcilisAdresi = VarsayilanAcilisAdresi();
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
