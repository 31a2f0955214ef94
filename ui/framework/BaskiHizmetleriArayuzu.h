#pragma once
// What the screens and the report lists ask of the print preview and the visual designer: a screen's
// automatic print or send after its command, and the designer that edits a report's design. The
// screen framework installs the real ones at start-up (EkranArayuzleriniKur, BaskiHizmetleriAyarla);
// tests install fakes. The base prints nothing and has no designer. Main thread only.
#include <QString>

class TFrameKontrol;
enum TFrameRaporYazdirmaTuru : int;
namespace report {
class Report;
}

class TBaskiHizmetleriArayuzu {
public:
    virtual ~TBaskiHizmetleriArayuzu() = default;

    // The screen's own report printed (or sent) through the preview.
    virtual void FrameYazdir(TFrameKontrol*, TFrameRaporYazdirmaTuru) {}
    // Whether a designer is installed; Tasarla opens Rapor in it (Dosya: where the design is saved,
    // when given) and answers whether the design was saved.
    virtual bool TasarimciVar() { return false; }
    virtual bool Tasarla(report::Report& /*Rapor*/, const QString& /*Dosya*/) { return false; }
};

// Not owned; nullptr restores the base.
void BaskiHizmetleriAyarla(TBaskiHizmetleriArayuzu* Hizmetler);
TBaskiHizmetleriArayuzu& BaskiHizmetleri();
