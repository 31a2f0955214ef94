#include "modules/imports/screens/CalismaSayfasiGorunumu.h"

#include "core/lib/KitaplikEkranArayuzu.h"
#include "import/DosyadanAktarim.h"
#include "import/XlsxOkuyucu.h"
#include "modules/imports/AktarimOrtak.h"

#include <QFileInfo>
#include <QStringList>
#include <QTableWidget>

namespace CalismaSayfasiGorunumu {

QString SutunHarfi(int Sutun) {
    QString s;
    for (int n = Sutun; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

bool Yukle(QTableWidget* Tablo, const QString& DosyaAdi) {
    XlsxOkuyucu::TCalismaSayfasi s;
    try {
        if (DosyadanAktarim::EskiExcelDosyasi(DosyaAdi))
            throw AktarimOrtak::EAktarimHatasi(
                QStringLiteral(
                    "%1 eski Excel biçiminde (.xls) kaydedilmiş; bu biçim okunamıyor. Dosyayı Excel Çalışma "
                    "Kitabı (.xlsx) olarak kaydedip yeniden seçiniz.")
                    .arg(QFileInfo(DosyaAdi).fileName()));
        s = XlsxOkuyucu::IlkSayfayiOku(DosyaAdi);
    } catch (const std::exception& e) {
        Kitaplik::Bildir(QString::fromUtf8(e.what()), QStringLiteral("HATA"), Kitaplik::mrProblem);
        return false;
    }
    Tablo->clear();
    Tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tablo->setRowCount(s.SatirSayisi());
    Tablo->setColumnCount(s.SutunSayisi());
    QStringList harfler;
    for (int c = 1; c <= s.SutunSayisi(); ++c)
        harfler << SutunHarfi(c);
    Tablo->setHorizontalHeaderLabels(harfler);
    for (int r = 1; r <= s.SatirSayisi(); ++r)
        for (int c = 1; c <= s.SutunSayisi(); ++c) {
            const Variant v = s.Hucre(r, c);
            if (v.isNullOrEmpty()) continue;
            Tablo->setItem(r - 1, c - 1,
                           new QTableWidgetItem(
                               v.isDate() ? v.toDateTime().toQDate().toString(QStringLiteral("dd.MM.yyyy"))
                                          : AktarimOrtak::Metin({v}, 0)));
        }
    return true;
}

} // namespace CalismaSayfasiGorunumu
