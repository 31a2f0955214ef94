/*
 * Computes a statement of assets, debts and risks on one date and lays it out as a two-column
 * grid. Hesapla fills one TTutarlar from three independent sources: cash and banks, cheques and
 * notes, and current accounts. Each source adds an amount both to its detail item and to the
 * heading item above it, and ToplamlariHesapla then derives the grand totals from the headings
 * alone. Balances are debit minus credit, so bank and current-account debts stay negative in the
 * store until Satirlar flips them for display.
 */
#include "modules/reports/GenelDurumRaporu.h"

#include "modules/reports/RaporSorgusu.h"

#include <map>
#include <tuple>

namespace GenelDurumRaporu {

namespace {

constexpr int ikSilindi = 66;

// Expands to two columns, the local and the currency balance, so readers must take two consecutive
// indexes. Both fragments expect ISLEMLER under the alias I.
const QString kBakiye = QStringLiteral(
    "SUM(COALESCE(I.BORC,0))+SUM(COALESCE(I.BORC_ILAVE,0))-SUM(COALESCE(I.ALACAK,0))-"
    "SUM(COALESCE(I.ALACAK_ILAVE,0)), SUM(COALESCE(I.DOVIZLI_BORC,0))+SUM(COALESCE(I.DOVIZLI_BORC_ILAVE,0))-"
    "SUM(COALESCE(I.DOVIZLI_ALACAK,0))-SUM(COALESCE(I.DOVIZLI_ALACAK_ILAVE,0))");
// A null ENTEGRE_ID counts as 0 and passes; rows with a positive one are left out of the balances.
const QString kFiltre =
    QStringLiteral("I.TARIH<=:TARIH AND I.ISLEM_KODU<>:SILINDI AND COALESCE(I.ENTEGRE_ID,0)<=0");

// The balances of the rows (kBakiye under kFiltre) by the date.
void BakiyeleriAc(RaporSorgusu::TOkuma& q, const QDate& D) {
    // Binds the two parameters that kFiltre names, so a query with that filter has to be opened
    // through here.
    q.Tarih("TARIH", D);
    q.Tamsayi("SILINDI", ikSilindi);
    q.Ac();
}

void KasaVeBankalar(fb::Database& Db, const QDate& D, TTutarlar& T) {
    {
        RaporSorgusu::TOkuma q(
            Db,
            QStringLiteral("SELECT %1 FROM ISLEMLER I WHERE I.TABLO_KODU=2 AND %2").arg(kBakiye, kFiltre));
        BakiyeleriAc(q, D);
        // The query has no GROUP BY, so all cash boxes arrive as one sum.
        if (!q.Bitti()) T[kKasa] = {q.Para(0), q.Para(1)};
        T[kHazirDegerler] += T[kKasa];
    }
    RaporSorgusu::TOkuma q(Db, QStringLiteral("SELECT B.HESAP_TIPI, %1 FROM ISLEMLER I JOIN BANKALAR B ON "
                                              "B.KODU=I.BANKA_KOD WHERE I.TABLO_KODU=5 AND %2 GROUP BY "
                                              "B.HESAP_TIPI")
                                   .arg(kBakiye, kFiltre));
    // The join drops movements whose bank code has no row in BANKALAR.
    BakiyeleriAc(q, D);
    for (; !q.Bitti(); q.Sonraki()) {
        // A null kind must be skipped before the switch, where kind 0 already means kBankaVadesiz.
        if (q.Bos(0)) continue;
        const TCift c{q.Para(1), q.Para(2)};
        TKalem k;
        switch (q.Sayi(0)) {
        case 0:
            k = kBankaVadesiz;
            break;
        case 1:
            k = kBankaPos;
            break;
        case 2:
            k = kBankaYatirim;
            break;
        case 5:
            k = kBankaVadeli;
            break;
        case 3:
            k = kKrediBorclari;
            break;
        case 4:
            k = kKrediKartiBorclari;
            break;
        case 6:
            // The sign picks the side for this kind, and the query has already netted all its
            // accounts: balances of 500 and -200 arrive as 300 and go to kBankaKmhArti as a whole.
            // Kinds 3 and 4 go to the debts whatever their sign.
            k = c.Yerel > Currency() ? kBankaKmhArti : kKmhBorclari;
            break;
        default:
            continue;
        }
        T[k] += c;
        const bool borc = k == kKrediBorclari || k == kKrediKartiBorclari || k == kKmhBorclari;
        // The same pair goes into the heading, which keeps the heading equal to the sum of the
        // items under it.
        T[borc ? kBankaBorclari : kHazirDegerler] += c;
    }
}

// Movements after the status date are not read, so the report can be drawn up for a past day. A
// paper with code 25 on 3 March and code 31 on 10 March is in state 1 on 5 March and in state 9 on
// 15 March.
void CekSenetler(fb::Database& Db, const QDate& D, TTutarlar& T) {
    // Every movement of every paper by the status date; the latest one per paper decides its state.
    RaporSorgusu::TOkuma q(Db,
                           QStringLiteral("SELECT I.KAMBIYO_ID, I.TARIH, I.ISLEM_ID, I.ISLEM_KODU, L.KOD, "
                                          "K.TUTAR, K.DOVIZ_TUTAR, K.VADESI FROM ISLEMLER I JOIN KAMBIYO K "
                                          "ON K.ID=I.KAMBIYO_ID LEFT JOIN ISLEMLISTE L ON "
                                          "L.ISLEM_ID=I.ISLEM_ID WHERE I.TARIH<=:TARIH"));
    q.Tarih("TARIH", D);
    q.Ac();
    struct THareket {
        // Compared left to right as date, ISLEM_ID and ISLEM_KODU, so the later operation wins
        // among movements of one day.
        std::tuple<QDate, int, int> Sira;
        int Kod = 0;
        TCift Tutar;
        QDate Vade;
    };
    std::map<int, THareket> son;
    for (; !q.Bitti(); q.Sonraki()) {
        THareket h{{q.Gun(1), q.Sayi(2), q.Sayi(3)}, q.Sayi(4), {q.Para(5), q.Para(6)}, q.Gun(7)};
        auto [it, yeni] = son.try_emplace(q.Sayi(0), h);
        // The query has no ORDER BY, so a movement replaces the kept one only if it ranks higher.
        // On a full tie the first one read stays.
        if (!yeni && it->second.Sira < h.Sira) it->second = h;
    }
    // Position is the state number minus 1, so this order has to follow the return values of
    // CekSenetDurumu. The range tests below rely on the same numbering: 1 to 3 customer cheques, 4
    // to 6 customer notes, 7 and 8 the firm's own papers, 9 to 14 risks.
    static const TKalem kalemler[] = {kPortfoyCek,    kTahsildeCek,    kTeminattaCek,    kPortfoySenet,
                                      kTahsildeSenet, kTeminattaSenet, kOdenecekCek,     kOdenecekSenet,
                                      kAvukattaCek,   kKarsiliksizCek, kProtestoluSenet, kAvukattaSenet,
                                      kCiroCek,       kCiroSenet};
    for (const auto& [id, h] : son) {
        const int durum = CekSenetDurumu(std::get<2>(h.Sira), h.Kod, h.Vade, D);
        if (durum < 1 || durum > 14) continue; // 15 and 16 (endorsed, long past due) are shown nowhere
        const TKalem k = kalemler[durum - 1];
        T[k] += h.Tutar;
        if (durum <= 3)
            T[kMusteriCekleri] += h.Tutar;
        else if (durum <= 6)
            T[kMusteriSenetleri] += h.Tutar;
        else if (durum == 7)
            T[kFirmaCekleri] += h.Tutar;
        else if (durum == 8)
            T[kFirmaSenetleri] += h.Tutar;
        else
            T[kRisklerimiz] += h.Tutar;
    }
}

// Grouped by account, so each one picks its side by its own balance and accounts do not offset
// each other. Two customers of kind 0 at 500 and -200 give 500 in kMusteriAlacak and -200 in
// kMusteriAvans.
void Cariler(fb::Database& Db, const QDate& D, TTutarlar& T) {
    RaporSorgusu::TOkuma q(Db,
                           QStringLiteral("SELECT C.KODU, C.HESAP_TIPI, %1 FROM ISLEMLER I JOIN CARI C ON "
                                          "C.KODU=I.CARI_KOD WHERE I.TABLO_KODU=1 AND %2 GROUP BY C.KODU, "
                                          "C.HESAP_TIPI")
                               .arg(kBakiye, kFiltre));
    BakiyeleriAc(q, D);
    // Position is the CariTuru result minus 1: 1 to 5 are receivables, 6 to 10 payables and 11 a
    // risk.
    static const TKalem kalemler[] = {kMusteriAlacak, kSaticiAvans,  kPersonelAlacak, kOrtakAlacak,
                                      kDigerAlacak,   kMusteriAvans, kSaticiBorc,     kPersonelBorc,
                                      kOrtakBorc,     kDigerBorc,    kSupheliAlacak};
    for (; !q.Bitti(); q.Sonraki()) {
        const TCift c{q.Para(2), q.Para(3)};
        // A null kind becomes -1, which CariTuru rejects, instead of being taken for kind 0. Only
        // the local amount decides the side; the currency amount follows it, whatever its own
        // sign.
        const int tur = CariTuru(q.Bos(1) ? -1 : q.Sayi(1), c.Yerel > Currency());
        if (tur < 1) continue;
        T[kalemler[tur - 1]] += c;
        T[tur <= 5 ? kCariAlacaklar : tur <= 10 ? kCariBorclar : kRisklerimiz] += c;
    }
}

TCift Mutlak(const TCift& c) {
    return {c.Yerel < Currency() ? -c.Yerel : c.Yerel, c.Doviz < Currency() ? -c.Doviz : c.Doviz};
}

} // namespace

// Positive results are the states that CekSenetler maps to items. 0 stands for recognised
// movements that put the paper under no item, and -1 for codes or KOD values not handled here; the
// caller skips both.
int CekSenetDurumu(int IslemKodu, int Kod, const QDate& Vade, const QDate& DurumTarihi) {
    // Allows three days past the due date: on 10 March a paper due on 7 March is still current,
    // one due on 6 March is not. An invalid due date is never current.
    const bool guncel = Vade.isValid() && Vade >= DurumTarihi.addDays(-3);
    switch (IslemKodu) {
    case 25:
    case 49:
    case 32:
    case 33:
    case 69:
        return 1;
    case 30:
        // For codes 30 and 42 the movement alone is not enough, and the header's KOD chooses
        // between the two states.
        return Kod == 0 ? 2 : Kod == 1 ? 3 : -1;
    case 37:
    case 44:
    case 45:
    case 50:
    case 71:
        return 4;
    case 42:
        return Kod == 0 ? 5 : Kod == 1 ? 6 : -1;
    case 34:
        return 7;
    case 46:
        return 8;
    case 31:
        return 9;
    case 29:
        return 10;
    case 41:
        return 11;
    case 43:
        return 12;
    case 26:
        return guncel ? 13 : 15;
    case 38:
        return guncel ? 14 : 16;
    case 28:
    case 27:
    case 92:
    case 39:
    case 40:
    case 93:
    case 36:
    case 35:
    case 48:
    case 47:
        return 0;
    default:
        return -1;
    }
}

// Alacak means a debit balance, that is, the account owes the firm. The numbers do not follow the
// kinds in order: kind 3 gives 4 or 9 and kind 4 gives 3 or 8. Kinds 2 and 6 count as a customer
// when in debit and as a supplier when in credit.
int CariTuru(int HesapTipi, bool Alacak) {
    switch (HesapTipi) {
    case 0:
    case 7:
        return Alacak ? 1 : 6;
    case 1:
        return Alacak ? 2 : 7;
    case 2:
    case 6:
        return Alacak ? 1 : 7;
    case 3:
        return Alacak ? 4 : 9;
    case 4:
        return Alacak ? 3 : 8;
    case 5:
        return Alacak ? 5 : 10;
    case 8:
        // Only the debit side of kind 8 is a risk; its credit balance counts as a customer
        // advance.
        return Alacak ? 11 : 6;
    default:
        return -1;
    }
}

// Needs the heading items to be complete. It assigns its results instead of adding to them, so a
// second call gives the same figures. The risks enter neither total.
void ToplamlariHesapla(TTutarlar& T) {
    TCift mevcut = T[kHazirDegerler];
    mevcut += T[kMusteriCekleri];
    mevcut += T[kMusteriSenetleri];
    mevcut += T[kCariAlacaklar];
    // Bank and current-account debts are negative while the firm's papers are stored with their
    // own amounts, so absolute values are needed to add them: -300, 200, 0 and -100 make a debt of
    // 600.
    TCift borc = Mutlak(T[kBankaBorclari]);
    borc += Mutlak(T[kFirmaCekleri]);
    borc += Mutlak(T[kFirmaSenetleri]);
    borc += Mutlak(T[kCariBorclar]);
    T[kMevcutlarToplami] = mevcut;
    T[kBorclarToplami] = borc;
    // Never negative, so at most one of the two excesses is above 0: assets of 1000 against debts
    // of 600 give 400 and 0. Local and currency amounts are compared separately and may fall on
    // different sides.
    const auto fazla = [](Currency a, Currency b) { return a > b ? a - b : Currency(); };
    T[kMevcutFazlasi] = {fazla(mevcut.Yerel, borc.Yerel), fazla(mevcut.Doviz, borc.Doviz)};
    T[kBorcFazlasi] = {fazla(borc.Yerel, mevcut.Yerel), fazla(borc.Doviz, mevcut.Doviz)};
}

TTutarlar Hesapla(fb::Database& Db, const QDate& DurumTarihi) {
    // An invalid date falls back to today, and the three readers receive this same day.
    const QDate d = DurumTarihi.isValid() ? DurumTarihi : QDate::currentDate();
    TTutarlar t;
    KasaVeBankalar(Db, d, t);
    CekSenetler(Db, d, t);
    Cariler(Db, d, t);
    ToplamlariHesapla(t);
    return t;
}

std::vector<TSatir> Satirlar(const TTutarlar& T) {
    // Row numbers are fixed positions in the grid. Rows that no call below fills, such as 21 to 23
    // and 26 to 29, stay blank as spacers.
    std::vector<TSatir> r(38);
    const QString girinti(7, u' ');
    const auto sol = [&](int Satir, const char* Metin, TKalem k, bool Girintili = true) {
        r[size_t(Satir)].SolAciklama = (Girintili ? girinti : QString()) + QString::fromUtf8(Metin);
        r[size_t(Satir)].Sol = T[k];
    };
    // Eksi flips the sign for display only. It is set for the items held as negative balances; the
    // firm's papers, the totals and the risks are shown as stored.
    const auto sag = [&](int Satir, const char* Metin, TKalem k, bool Girintili = true, bool Eksi = false) {
        r[size_t(Satir)].SagAciklama = (Girintili ? girinti : QString()) + QString::fromUtf8(Metin);
        r[size_t(Satir)].Sag = Eksi ? TCift{-T[k].Yerel, -T[k].Doviz} : T[k];
    };
    sol(0, "HAZIR DEĞERLER", kHazirDegerler, false);
    sol(1, "Kasa Hesapları Bakiyesi", kKasa);
    sol(2, "Banka Vadesiz Mevduat Hesapları", kBankaVadesiz);
    sol(3, "Banka Pos Hesapları", kBankaPos);
    sol(4, "Banka Yatırım Hesapları", kBankaYatirim);
    sol(5, "Banka Vadeli Mevduat Hesapları", kBankaVadeli);
    sol(6, "Banka Kredili Mevduat Hesapları", kBankaKmhArti);
    sol(7, "MÜŞTERİ ÇEKLERİ", kMusteriCekleri, false);
    sol(8, "Portföydeki Çekler (Cüzdandaki)", kPortfoyCek);
    sol(9, "Tahsildeki Çekler", kTahsildeCek);
    sol(10, "Teminatdaki Çekler", kTeminattaCek);
    sol(11, "MÜŞTERİ SENETLERİ", kMusteriSenetleri, false);
    sol(12, "Portföydeki Senetler(Cüzdandaki)", kPortfoySenet);
    sol(13, "Tahsildeki Senetler", kTahsildeSenet);
    sol(14, "Teminatdaki Senetler", kTeminattaSenet);
    sol(15, "CARİ HESAP ALACAKLARI", kCariAlacaklar, false);
    sol(16, "Müşterilerden Alacaklar", kMusteriAlacak);
    sol(17, "Satıcılara Verilen Avanslar", kSaticiAvans);
    sol(18, "Personelden Alacaklar", kPersonelAlacak);
    sol(19, "Ortaklardan Alacaklar", kOrtakAlacak);
    sol(20, "Diğer Hesaplardan Alacaklar", kDigerAlacak);
    sol(24, "MEVCUTLAR TOPLAMI", kMevcutlarToplami);
    sol(25, "MEVCUT FAZLASI", kMevcutFazlasi);

    sag(0, "BANKA BORÇLARI", kBankaBorclari, false, true);
    sag(1, "Kredi Borçları", kKrediBorclari, true, true);
    sag(2, "Kredi Kartı Borçları", kKrediKartiBorclari, true, true);
    sag(3, "Kredili Mevduat Hesapları", kKmhBorclari, true, true);
    sag(7, "FİRMA ÇEKLERİ", kFirmaCekleri, false);
    sag(8, "Ödenecek Firma Çekleri", kOdenecekCek);
    sag(11, "FİRMA SENETLERİ", kFirmaSenetleri, false);
    sag(12, "Ödenecek Firma Senetleri", kOdenecekSenet);
    sag(15, "CARİ HESAP BORÇLARI", kCariBorclar, false, true);
    sag(16, "Müşterilerden Alınan Avanslar", kMusteriAvans, true, true);
    sag(17, "Satıcılara Olan Borçlar", kSaticiBorc, true, true);
    sag(18, "Personele Borçlar", kPersonelBorc, true, true);
    sag(19, "Ortaklara Borçlar", kOrtakBorc, true, true);
    sag(20, "Diğer Hesaplara Olan Borçlar", kDigerBorc, true, true);
    sag(24, "BORÇLAR TOPLAMI", kBorclarToplami);
    sag(25, "BORÇ FAZLASI", kBorcFazlasi);
    sag(30, "RİSKLERİMİZ", kRisklerimiz, false);
    sag(31, "Avukattaki Çekler", kAvukattaCek);
    sag(32, "Karşılıksız Çekler", kKarsiliksizCek);
    sag(33, "Protestolu Senetler", kProtestoluSenet);
    sag(34, "Avukattaki Senetler", kAvukattaSenet);
    sag(35, "Ciro Edilen Çekler", kCiroCek);
    sag(36, "Ciro Edilen Senetler", kCiroSenet);
    sag(37, "Şüpheli Cari Alacaklar", kSupheliAlacak);
    // The level belongs to the whole row, so left and right headings have to share a row number,
    // as on rows 0, 7, 11 and 15.
    for (int s : {0, 7, 11, 15, 24, 25, 30})
        r[size_t(s)].Seviye = 1;
    return r;
}

} // namespace GenelDurumRaporu
