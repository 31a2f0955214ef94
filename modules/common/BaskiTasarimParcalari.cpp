/*
 * Lays out ready-made texts on report bands: the heading and the page footer both go through
 * Metin, which creates the text and sets its point size. The heading takes its fields from Alan,
 * so its texts hold expressions and not the firm's values.
 */
#include "modules/common/BaskiTasarimParcalari.h"

#include "platform/report/ReportObjects.h"

namespace BaskiTasarimParcalari {

report::TextView* Metin(report::Band* Bant, const QString& Ad, const QString& Yazi, double Sol, double Ust,
                        double Genislik, double Yukseklik, double Punto) {
    report::TextView* t = report::addText(Bant, Ad, Yazi, Sol, Ust, Genislik, Yukseklik);
    t->Font.setPointSizeF(Punto);
    return t;
}

QString Alan(const QString& Kume, const char* Ad) {
    // Names with blanks are referred to in angle brackets.
    return report::fieldText(Kume, QLatin1String(Ad));
}

// The texts stack without gaps: title 0 to 10, address 10 to 18, telephone 18 to 22.5. Anything
// else put in the same band has to start at 22.5 or further down to stay clear of them.
void FirmaBasligi(report::Band* Bant, double Genislik, bool Faks) {
    const QString& f = FirmaKumesi;
    report::asBold(Metin(Bant, QStringLiteral("mFirmaUnvani"), Alan(f, "UNVANI"), 0, 0, Genislik, 10, 11));
    Metin(Bant, QStringLiteral("mFirmaAdresi"),
          Alan(f, "ADRES1") + u' ' + Alan(f, "ADRES2") + u' ' + Alan(f, "ADRES_ILILCE"), 0, 10, Genislik, 8,
          8);
    QString telefon = QStringLiteral("Tel: ") + Alan(f, "TELEFON");
    if (Faks) telefon += QStringLiteral("   Faks: ") + Alan(f, "FAKS");
    Metin(Bant, QStringLiteral("mFirmaTelefon"), telefon, 0, 18, Genislik, 4.5, 8);
}

void SayfaAltBandi(report::ReportPage& Sayfa) {
    report::Band* b = Sayfa.addBand(report::BandKind::PageFooter, QStringLiteral("PageFooter1"));
    b->Height = 6;
    // Left 130 plus width 60 sets the right edge at 190; top 1 plus height 4.5 ends at 5.5, inside
    // the band's 6.
    auto* t = Metin(b, QStringLiteral("mSayfa"), QStringLiteral("Sayfa [Page#] / [TotalPages#]"), 130, 1, 60,
                    4.5, 7.5);
    t->Alignment = Qt::AlignRight | Qt::AlignTop;
}

} // namespace BaskiTasarimParcalari
