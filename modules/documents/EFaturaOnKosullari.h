#pragma once
// What every command that sends, signs or asks the integrator checks first: the open firm's tax or
// identity number is there and well formed, and the computer is online. A failing check shows its
// message and the command does not run. The shell (or a test) may replace where the answers come
// from; by default the firm's number is the open firm-year's FIRMA row and the internet the
// system's reachability.
#include <QString>
#include <functional>

namespace OrtakIslemler {

inline const QString FirmaVergiNoYok = QStringLiteral(
    "Çalıştığınız firmanın TC.Kimlik Numarası veya Vergi Numarası tanımlı değil. Firma Bilgileri "
    "bölümünden düzeltiniz.");
inline const QString InternetYok = QStringLiteral(
    "E-Fatura işlemlerini gerçekleştirebilmek için internet bağlantınızın olması gerekmektedir.");

struct TEFaturaOnKosulKaynagi {
    // false: no firm is open (nothing is shown, the answer is false).
    std::function<bool(QString& VergiNo)> FirmaVergiNo;
    std::function<bool()> InternetVar;
};

// Empty members take the default.
void EFaturaOnKosulKaynagiAyarla(const TEFaturaOnKosulKaynagi& Kaynak);

// A tax number (10 digits) or a Turkish identity number (11 digits).
bool VergiNoGecerli(const QString& VergiNo);

// true when e-invoice work may go on; else its message was shown ("DİKKAT !" or "İNTERNET YOK").
bool EFaturaOnKosullari();

} // namespace OrtakIslemler
