/*
 * Charges dues to the active members in one run and words the question asked beforehand. Calistir
 * reads the members into memory, gets an amount for each from UyeTutari and passes a balanced
 * two-line document per charged member to the save chain. OnaySorusu tests the fixed amount and
 * raises a low multiplier just as UyeTutari does, so a change to either rule belongs in both.
 */
#include "modules/members/TopluTahakkuk.h"

#include "core/lib/Numaralandirmalar.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/documents/BelgeZinciri.h"
#include "modules/members/AidatBelgeleri.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/FormatFloat.h"

#include <vector>

using namespace OrtakIslemler;

namespace TopluTahakkuk {

// A fixed amount is returned as given, untouched by multiplier or rounding. Otherwise the raw
// value, in ten-thousandths, is rounded twice: yearly dues of 100.00 with multiplier 3 give
// 1000000 / 12 = 83333 (8.3333), times 3 = 249999, which rounds to 2500 hundredths, so 25.00.
Currency UyeTutari(Currency OdemeTutari, int OdemeTipi, int Carpan, Currency SabitTutar) {
    if (SabitTutar > Currency()) return SabitTutar;
    if (Carpan < 1) Carpan = 1;
    Currency t = OdemeTutari;
    if (OdemeTipi == 1) t = Currency::fromRaw(roundDivHalfEven(__int128(t.raw()), 12));
    const int64_t kat = t.raw() * Carpan;
    return Currency::fromRaw(roundDivHalfEven(__int128(kat), 100) * 100);
}

QString OnaySorusu(const TTopluTahakkukBilgisi& b) {
    if (b.SabitTutar > Currency())
        return QStringLiteral("Aktif tüm üyelere ") +
               SysUtils::FormatCurr(QStringLiteral(",0.00"), b.SabitTutar) +
               QStringLiteral(" TL Tutarında Tahakkuk yapılacaktır. Onaylıyormusunuz?");
    return QStringLiteral("Aktif tüm üyelere üye kartlarında yazılı aidat tutarının ") +
           QString::number(std::max(1, b.Carpan)) +
           QStringLiteral(" katı tahakkuk yapılacaktır. Onaylıyormusunuz?");
}

TSonuc Calistir(TBelgeZinciri& Zincir, fb::Database& Db, const TTopluTahakkukBilgisi& Bilgi,
                const std::function<bool(int, int)>& Ilerleme) {
    struct TUye {
        int UyeNo;
        int OdemeTipi;
        Currency OdemeTutari;
        QString MuhasebeKodu, AdiSoyadi;
    };
    // Filled completely before the first document is saved, so the total passed to Ilerleme is
    // known from the start.
    std::vector<TUye> uyeler;
    OrtakIslemler::SatirlariOku(
        Db,
        QStringLiteral(
            "SELECT UY_UYE_NO, ODEME_TIPI, ODEME_TUTARI, MUHASEBE_KODU, NC_ADI, NC_SOYADI FROM UYE "
            "WHERE UY_UYLIKTEN_CIKTI = 'H' ORDER BY ID"),
        {}, [&uyeler](fb::Statement& q) {
            uyeler.push_back(
                {AlanOkuma::Tamsayi(q.Fields(0)), AlanOkuma::Tamsayi(q.Fields(1)),
                 AlanOkuma::Para(q.Fields(2)), q.Fields(3)->AsString().trimmed(),
                 (q.Fields(4)->AsString().trimmed() + u' ' + q.Fields(5)->AsString().trimmed())});
        });
    const QString gelir = AidatBelgeleri::AidatGelirHesabi();
    TSonuc r;
    r.UyeSayisi = int(uyeler.size());
    for (int i = 0; i < r.UyeSayisi; ++i) {
        if (Ilerleme && !Ilerleme(i + 1, r.UyeSayisi)) {
            r.Iptal = true;
            break;
        }
        const TUye& u = uyeler[size_t(i)];
        const Currency tutar = UyeTutari(u.OdemeTutari, u.OdemeTipi, Bilgi.Carpan, Bilgi.SabitTutar);
        // A member without a positive amount gets no document but still counts in UyeSayisi: three
        // members, one with zero dues, give UyeSayisi 3 and BelgeSayisi 2.
        if (tutar <= Currency()) continue;
        TBelgeKaydi k;
        IslemListesiKaydiTemizle(k.Baslik);
        TIslemListesiKaydi& b = k.Baslik;
        b.ISLEM_KODU = ikAidatTahakkuku;
        b.UYE_NO = QString::number(u.UyeNo);
        b.KOD = Bilgi.Donem;
        b.TARIH = Bilgi.Tarih;
        b.ACIKLAMA = Bilgi.Aciklama;
        b.TUTAR = tutar;
        TIslemKaydi s;
        IslemKaydiTemizle(s);
        s.ISLEM_KODU = ikAidatTahakkuku;
        s.TARIH = b.TARIH;
        s.UYE_NO = b.UYE_NO;
        s.KOD = b.KOD;
        s.ACIKLAMA = b.ACIKLAMA;
        s.TABLO_KODU = tkUye;
        s.MUHASEBE_KODU = u.MuhasebeKodu;
        s.HESAP_ADI = u.AdiSoyadi;
        s.BORC = tutar;
        // The vector keeps a copy, so s is reused for the income side with the same date, member
        // and period. The account fields and BORC must be cleared first, or the second line would
        // repeat the member's debit beside its credit.
        k.Satirlar.push_back(s);
        s.TABLO_KODU = tkyok;
        s.MUHASEBE_KODU.clear();
        s.HESAP_ADI.clear();
        s.GELIR_KOD = gelir;
        s.BORC = Currency();
        s.ALACAK = tutar;
        k.Satirlar.push_back(s);
        k.LogAciklama = Bilgi.Aciklama;
        k.LogBelgeNo = Bilgi.Donem; // the documents carry no number of their own
        Zincir.BelgeKaydet(k);
        ++r.BelgeSayisi;
    }
    return r;
}

} // namespace TopluTahakkuk
