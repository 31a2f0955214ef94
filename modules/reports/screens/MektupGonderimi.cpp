#include "modules/reports/screens/MektupGonderimi.h"

#include "core/db/KitaplikCari.h"
#include "platform/os/TempFolder.h"
#include "platform/report/PdfExport.h"
#include "ui/framework/FrxCxReport.h"
#include "ui/framework/RaporAktar.h"
#include "ui/framework/RaporCercevesi.h"

#include <QFile>

namespace MektupGonderimi {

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
        FrxCxReport::TfrxcxReport rapor;
        Hazirla(rapor, i);
        QString dosyaAdi = Baslik + QStringLiteral(" - ") + h.Kodu;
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

} // namespace MektupGonderimi
