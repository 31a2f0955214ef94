/*
 * Picks the refusal text for an action that needs a stored document and shows it, so a caller can
 * guard the action by testing the returned bool.
 */
#include "modules/common/KayitliBelge.h"

namespace KayitliBelge {

QString Mesaj(TBekleyenIs Is) {
    switch (Is) {
    case biDosyalar:
        return QStringLiteral(
            "Belgeye ait dosyaları görüntülemek veya eklemek için öncelikle belgenin kayıtlı "
            "olması gerekmektedir. Kayıt işleminden sonra dosya yönetimini açınız");
    case biYevmiye:
        return QStringLiteral(
            "Belgeye ait yevmiye kaydını görüntülemek için öncelikle belgenin kayıtlı olması "
            "gerekmektedir. Kayıt işleminden sonra yevmiye kaydı otomatik oluşacaktır.");
    case biKayitGecmisi:
        return QStringLiteral(
            "Belgeye ait kayıt geçmişisinin görüntülemek için öncelikle belgenin kayıtlı olması "
            "gerekmektedir. Kayıt/Silme/Düzeltme gibi işlemlerden sonra kayıt geçmişi otomatik "
            "olarak oluşmaktadır.");
    }
    // Reached only by a value outside the enum, as each enumerator returns above.
    return QString();
}

bool Kayitli(int IslemID, TBekleyenIs Is, Kitaplik::TMesajResmi Resim) {
    // 0 counts as stored; with -1 the box opens and the caller gets false.
    if (IslemID >= 0) return true;
    using namespace Kitaplik;
    EkranArayuzu().MesajPenceresi(Variant(Mesaj(Is)), QStringLiteral("BELGE KAYITLI DEĞİL"), Resim,
                                  TMesajDugmeleri{dgTamam}, dgTamam, nullptr);
    return false;
}

} // namespace KayitliBelge
