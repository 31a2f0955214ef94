#include "core/lib/TarihAraliklari.h"

#include "core/lib/KitaplikEkranArayuzu.h"

namespace TarihAraliklari {

using DateTimeUtils::DaysInMonth;
using DateTimeUtils::EncodeDate;

const QStringList& TarihAraligiListesi() {
    static const QStringList liste = {
        QStringLiteral("Bugüne Kadar"),
        QStringLiteral("Çalışılan Yıl"),
        QStringLiteral("Tüm Hareketler"),
        QString(),
        QStringLiteral("Ocak"),
        QStringLiteral("Şubat"),
        QStringLiteral("Mart"),
        QStringLiteral("Nisan"),
        QStringLiteral("Mayıs"),
        QStringLiteral("Haziran"),
        QStringLiteral("Temmuz"),
        QStringLiteral("Ağustos"),
        QStringLiteral("Eylül"),
        QStringLiteral("Ekim"),
        QStringLiteral("Kasım"),
        QStringLiteral("Aralık"),
        QString(),
        QStringLiteral("Önceki Yıl"),
        QStringLiteral("Sonraki Yıl"),
        QStringLiteral("Bu Yıl ve Sonraki Yıl"),
        QStringLiteral("Önceki Yıl ve Bu Yıl"),
        QStringLiteral("Bugün"),
    };
    return liste;
}

bool TarihAraligiHesapla(int Index, int CalisilanYil, TDateTime Bugun, TDateTime& IlkTarih,
                         TDateTime& SonTarih) {
    const int y = CalisilanYil;
    auto yil = [](int Yil, TDateTime& Ilk, TDateTime& Son) {
        Ilk = EncodeDate(Yil, 1, 1);
        Son = EncodeDate(Yil, 12, 31);
    };
    switch (Index) {
    case 0:
        IlkTarih = EncodeDate(y, 1, 1);
        SonTarih = Bugun;
        return true;
    case 1:
        yil(y, IlkTarih, SonTarih);
        return true;
    case 2:
        IlkTarih = SonTarih = TDateTime();
        return true;
    case 17:
        yil(y - 1, IlkTarih, SonTarih);
        return true;
    case 18:
        yil(y + 1, IlkTarih, SonTarih);
        return true;
    case 19:
        IlkTarih = EncodeDate(y, 1, 1);
        SonTarih = EncodeDate(y + 1, 12, 31);
        return true;
    case 20:
        IlkTarih = EncodeDate(y - 1, 1, 1);
        SonTarih = EncodeDate(y, 12, 31);
        return true;
    case 21:
        IlkTarih = SonTarih = Bugun;
        return true;
    default:
        break;
    }
    if (Index < 4 || Index > 15) return false;
    const int ay = Index - 3;
    IlkTarih = EncodeDate(y, ay, 1);
    SonTarih = EncodeDate(y, ay, DaysInMonth(y, ay));
    return true;
}

int TarihAraligiBugun() {
    return 19;
}

bool TarihAraligiKontrol(TDateTime IlkTarih, TDateTime SonTarih) {
    if (IlkTarih.isEmpty() || SonTarih.isEmpty() || double(IlkTarih) <= double(SonTarih)) return true;
    Kitaplik::EkranArayuzu().MesajPenceresi(
        QStringLiteral("Girilen Tarih kriterlerinde hata var. İlk tarih İkinci tarihten büyük olamaz. Lütfen "
                       "gerekli düzeltmeyi yapınız ve tekrar deneyiniz."),
        QStringLiteral("TARİH ARALIĞI"), Kitaplik::mrTamam1, {Kitaplik::dgTamam}, Kitaplik::dgTamam, nullptr);
    return false;
}

} // namespace TarihAraliklari
