#pragma once
// The prints of the loan's payment plan ("Banka Kredi Hesaplama") and of the cash valuation slip
// ("Kasa Degerleme Fişi"): the report table over the rows as the screen's grid shows them, and the
// design used while the firm has none of its own.
#include "platform/report/DataSets.h"
#include "platform/types/Variant.h"

#include <QMap>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

class TFrameKontrol;
namespace FrxCxReport {
class TfrxcxReport;
}

namespace FinansBaskilari {

// A report table of fixed fields whose records the screen copies in before printing.
class TTabloVeriSeti : public report::UserDataSet {
    Q_OBJECT
public:
    TTabloVeriSeti(const QString& Ad, const QStringList& Alanlar, QObject* parent = nullptr);
    std::vector<QVariantList> Satirlar; // one value per field, in the order of the fields
};

// "KREDİ ÖDEME PLANI": the loan's fields (the screen's report variables), one line per instalment
// and the totals of the amount columns (variables ToplamTaksit, ToplamAnaPara, ToplamFaiz,
// ToplamKKDF, ToplamBSMV).
inline const QString KrediPlaniTablosu = QStringLiteral("Kredi Odeme Plani");
const QStringList& KrediPlaniAlanlari(); // TAKSIT_NO, ODEME_TARIHI, TAKSIT_TUTARI … DURUM
void KrediPlaniTasarimi(FrxCxReport::TfrxcxReport& Rapor);

// "DÖVİZLİ KASA DEĞERLEME FİŞİ": the slip's header fields, one line per cash box and the totals
// of the gains and losses (variables ToplamKurFarkiGeliri, ToplamKurFarkiGideri).
inline const QString KasaDegerlemeTablosu = QStringLiteral("Kasa Degerleme");
const QStringList& KasaDegerlemeAlanlari(); // KASA_KODU, KASAADI, DOVIZ_CINSI … KUR_FARKI_GIDER
void KasaDegerlemeTasarimi(FrxCxReport::TfrxcxReport& Rapor);

// Builds the design when the report has none, binds the table to it and gives it the screen's
// variables.
void RaporuHazirla(FrxCxReport::TfrxcxReport& Rapor, TTabloVeriSeti& Veri,
                   void (*Tasarim)(FrxCxReport::TfrxcxReport&), const QMap<QString, Variant>& Degiskenler);

// The frame's print command prints the program's design Dosya under Baslik, the report filled by
// Hazirla first; the grid is not printed on its own.
void BaskiyiBagla(TFrameKontrol& Kontrol, std::function<void(FrxCxReport::TfrxcxReport&)> Hazirla,
                  const QString& Dosya, const QString& Baslik);

} // namespace FinansBaskilari
