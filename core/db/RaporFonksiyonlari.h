#pragma once
// The program's functions that report designs call from their expressions: Turkish case,
// amounts in words, currency names, names looked up by code, text replacement, rounding and
// the debit/credit form of balances. Registered with a report (declaration, category,
// description) and answered through the report's user-function callback.
#include "platform/report/Report.h"

#include <QString>
#include <QVariant>
#include <functional>

namespace RaporFonksiyonlari {

inline const QString CeviriKategorisi = QStringLiteral("Çeviri İşlemleri");
inline const QString ProgramKategorisi = QStringLiteral("BELVORAN");

struct TRaporFonksiyonu {
    QString Bildirim;
    QString Kategori;
    QString Aciklama;
};
// The functions in registration order.
const QList<TRaporFonksiyonu>& Fonksiyonlar();
// The shared data module's set: the same without BankaUnvaniBul, and the group kinds of
// GrupKodundanAdiBul listed without the closing "end".
const QList<TRaporFonksiyonu>& OrtakFonksiyonlari();

// What the functions ask of the main window; unset ones give their fallback.
struct TRaporKaynaklari {
    std::function<QString(const QString& Kod)> KullaniciAdiSoyadi; // unset: the code itself
    std::function<QString(int UlkeKodu)> UlkeAdiBul;               // unset: "TÜRKİYE"
    std::function<QString()> YaziylaTurkce;                        // unset: empty
    std::function<QString()> YaziylaIngilizce;                     // unset: empty
};
TRaporKaynaklari& Kaynaklar();

// Registers every function with the report and answers its calls.
void RaporFonksiyonlariniEkle(report::Report& Rapor);

// The answer to one call (upper-case name, arguments with defaults filled in); false in *Bulundu
// (result unchanged) for a name that is none of ours. Raises report::ExprError on a failure.
QVariant AktifRaporUserFunction(const QString& MethodName, const QVariantList& Params,
                                bool* Bulundu = nullptr);

// "### ### ### ### ##0.00" of the amount with " (B) " for debit, the absolute value with
// " (A) " for credit, the plain form for zero only (0,004 reads "0,00 (B) ").
QString BakiyeFormatla(double Tutar);
// Every (case-sensitive) occurrence of DegisecekMetin replaced by YeniMetin.
QString BulDegistir(const QString& Metin, const QString& DegisecekMetin, const QString& YeniMetin);

} // namespace RaporFonksiyonlari
