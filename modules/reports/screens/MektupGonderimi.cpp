/*
 * Turns one row per account into a letter, then prints the letters together or mails them as PDFs.
 * Both routes put the rows in a TRaporTablosu and fill the report through the private Hazirla. The
 * mailing overload gives the general Gonder a callback, which runs once for each account that has
 * an address. An account that fails is noted and the loop goes on; a single message at the end
 * gives the outcome.
 */
#include "modules/reports/screens/MektupGonderimi.h"

#include "core/db/KitaplikCari.h"
#include "modules/reports/screens/RaporTablosu.h"
#include "platform/os/TempFolder.h"
#include "platform/report/PdfExport.h"
#include "platform/report/ReportObjects.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/FrxPreview.h"
#include "ui/framework/RaporAktar.h"
#include "ui/framework/RaporCercevesi.h"

#include <QFile>
#include <memory>

namespace MektupGonderimi {

// Starts with the account's own address and adds the contacts' after it. Blank ones are dropped
// and letter case is ignored, so a contact repeating the main address in capitals adds nothing; an
// account that cannot be read gives an empty list.
QStringList Adresleri(const QString& CariKodu) {
    QStringList r;
    Kitaplik::TCariKaydi c;
    if (!Kitaplik::CariKaydiOku(CariKodu, 0, c)) return r;
    const auto ekle = [&r](const QString& A) {
        const QString a = A.trimmed();
        if (!a.isEmpty() && !r.contains(a, Qt::CaseInsensitive)) r << a;
    };
    ekle(c.Eposta);
    for (const Kitaplik::TEPostaBilgisi& e : c.EPosta_Tumu)
        ekle(e.EPosta);
    return r;
}

int Gonder(const QString& Baslik, const std::vector<THesap>& Hesaplar,
           const std::function<void(FrxCxReport::TfrxcxReport& Rapor, size_t Sira)>& Hazirla) {
    const QString klasor = os::privateTempFolder();
    int gonderilen = 0;
    QStringList adressiz, hatali;
    for (size_t i = 0; i < Hesaplar.size(); ++i) {
        const THesap& h = Hesaplar[i];
        const QStringList alicilar = Adresleri(h.Kodu);
        if (alicilar.isEmpty()) {
            adressiz << h.Kodu;
            continue;
        }
        // A new report for each account keeps the previous one's design, data set and variables
        // out of this letter.
        FrxCxReport::TfrxcxReport rapor;
        Hazirla(rapor, i);
        QString dosyaAdi = Baslik + QStringLiteral(" - ") + h.Kodu;
        // A slash in the title or code would be taken for a folder: code 120/01 gives a name
        // ending in 120_01.pdf.
        dosyaAdi.replace(u'/', u'_');
        const QString dosya = klasor + u'/' + dosyaAdi + QStringLiteral(".pdf");
        QString hata;
        report::PdfOptions o;
        o.Title = Baslik;
        if (!rapor.PrepareReport() || !report::PdfExport::exportToFile(rapor.prepared(), dosya, o, &hata)) {
            hatali << h.Kodu;
            continue;
        }
        RaporAktar::TEPosta posta;
        posta.Konu = Baslik + QStringLiteral(" - ") + h.Unvani;
        posta.Metin = RaporAktar::EPostaGovdeSablonu().replace(QStringLiteral("%s"), Baslik);
        posta.Alicilar = alicilar;
        posta.Ekler = {dosya};
        if (RaporAktar::PostaGonderici().Gonder(posta, &hata))
            ++gonderilen;
        else
            hatali << h.Kodu;
        // The file is removed only when the sender reports the attachments as read; until then the
        // mail still needs it at this path.
        if (RaporAktar::PostaGonderici().EklerOkundu()) QFile::remove(dosya);
    }
    QString mesaj = QStringLiteral("%1 hesaba mektup gönderildi.").arg(gonderilen);
    if (!adressiz.isEmpty())
        mesaj += QStringLiteral("\nE-posta adresi olmayan hesaplar: ") + adressiz.join(QStringLiteral(", "));
    if (!hatali.isEmpty())
        mesaj += QStringLiteral("\nGönderilemeyen hesaplar: ") + hatali.join(QStringLiteral(", "));
    RaporCercevesi::Uyari(mesaj, QStringLiteral("BİLGİ"));
    return gonderilen;
}

void VarsayilanTasarim(FrxCxReport::TfrxcxReport& Rapor, const QString& VeriSeti,
                       const QList<TMektupMetni>& Metinler, double Yukseklik) {
    if (Rapor.pageCount() > 0) return;
    report::ReportPage* p = Rapor.addPage(QStringLiteral("Page1"));
    report::Band* veri = p->addBand(report::BandKind::MasterData, QStringLiteral("MasterData1"));
    veri->DataSetName = VeriSeti;
    veri->StartNewPage = true;
    for (const TMektupMetni& m : Metinler)
        report::addText(veri, QString::fromLatin1(m.Ad), m.Yazi, 0, m.Ust, 180, m.Yukseklik);
    veri->Height = Yukseklik;
}

namespace {

// The letters' report: its layout, the rows' data set on its band, its variables.
void Hazirla(FrxCxReport::TfrxcxReport& Rapor, const TMektupTuru& Tur, TRaporTablosu* Veri) {
    // The layout comes first, because a built-in one creates the MasterData1 band named in the
    // next call. An empty Tasarla is skipped, as calling an empty std::function throws.
    if (Tur.Tasarla) Tur.Tasarla(Rapor);
    Rapor.DataSetBagla(Veri, QStringLiteral("MasterData1"));
    for (auto it = Tur.Degiskenler.constBegin(); it != Tur.Degiskenler.constEnd(); ++it)
        Rapor.Degisken(it.key(), it.value());
}

std::unique_ptr<TRaporTablosu> Tablo(const TMektupTuru& Tur, std::vector<QVariantList> Satirlar) {
    auto t = std::make_unique<TRaporTablosu>(Tur.VeriAdi, Tur.VeriSeti, Tur.Alanlar);
    t->Satirlar = std::move(Satirlar);
    return t;
}

} // namespace

void Yazdir(const TMektupTuru& Tur, std::vector<QVariantList> Satirlar) {
    // The closure shares ownership of the rows and holds its own copy of Tur, so both last as long
    // as the closure does.
    std::shared_ptr<TRaporTablosu> veri = Tablo(Tur, std::move(Satirlar));
    FrxPreview::RaporYazdir(
        [veri, Tur] {
            if (FrxCxReport::TfrxcxReport* r = FrxPreview::AktifRapor()) Hazirla(*r, Tur, veri.get());
        },
        FrxPreview::rptProgram, Tur.Baslik + QStringLiteral(".fr3"), Tur.Baslik, nullptr, nullptr, fryYazdir);
}

int Gonder(const TMektupTuru& Tur, const std::vector<THesap>& Hesaplar,
           const std::vector<QVariantList>& Satirlar) {
    if (Hesaplar.empty()) {
        RaporCercevesi::Uyari(QStringLiteral("Listeden kayıt seçiniz."));
        return 0;
    }
    // Declared outside the callback so that the row's table outlives it: Gonder prepares the
    // report after Hazirla has returned. Satirlar needs a row for each account, since Sira indexes
    // both lists.
    std::unique_ptr<TRaporTablosu> veri;
    return Gonder(Tur.Baslik, Hesaplar, [&](FrxCxReport::TfrxcxReport& Rapor, size_t Sira) {
        veri = Tablo(Tur, {Satirlar[Sira]});
        Hazirla(Rapor, Tur, veri.get());
    });
}

} // namespace MektupGonderimi
