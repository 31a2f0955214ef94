#pragma once
// The screens' print hook as the program installs it (through the print preview), for the tests of
// screens that print, and the text of a PDF they write.
#include "ui/framework/BaskiHizmetleriArayuzu.h"
#include "ui/framework/FrxPreview.h"

#include <QProcess>
#include <QString>

struct TOnizlemeBaskisi final : TBaskiHizmetleriArayuzu {
    TOnizlemeBaskisi() { BaskiHizmetleriAyarla(this); }
    ~TOnizlemeBaskisi() override {
        if (&BaskiHizmetleri() == this) BaskiHizmetleriAyarla(nullptr);
    }
    void FrameYazdir(TFrameKontrol* k, TFrameRaporYazdirmaTuru t) override {
        FrxPreview::FrameYazdirmaKancasi(k, t);
    }
};

// The PDF's text as pdftotext lays it out; empty when the tool does not answer in time.
inline QString PdfMetni(const QString& Pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
