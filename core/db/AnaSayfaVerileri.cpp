/*
 * Computes the welcome page's figures by running grouped sums in Firebird and spreading the result
 * rows over fixed-size arrays, where the index is a month, a rank or a summary row. Each public
 * reader puts a TOkumaIslemi on the caller's transaction, binds its dates, reads to the end,
 * closes its statements and then calls Bitir. Kinds are sorted partly by SQL filters and partly by
 * switch statements, so a filter and its switch must change together. The expense distribution
 * matches two results by code in memory and leaves the ranking to GiderDilimleri, which needs no
 * database.
 */
#include "core/db/AnaSayfaVerileri.h"

#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"

#include <QHash>
#include <algorithm>

namespace HosgeldinVerileri {

namespace {

// Starts the caller's transaction when it is not running and commits it at the end (a failure
// rolls it back through the transaction's own destructor rule).
class TOkumaIslemi {
public:
    // fBaslatti records, before anything is started, whether this object owns the transaction.
    // When the caller already had it running, neither Bitir nor the destructor touches it, so a
    // read cannot commit or undo the caller's pending work.
    explicit TOkumaIslemi(fb::Transaction& Tr) : fTr(Tr), fBaslatti(!Tr.InTransaction()) {
        if (fBaslatti) fTr.StartTransaction();
    }
    // Acts when an exception leaves a reader before Bitir, or when the commit failed and the
    // transaction is still open. Readers declare this object before their statements, so those are
    // destroyed first and the rollback follows.
    ~TOkumaIslemi() {
        if (fBaslatti && fTr.InTransaction()) fTr.Rollback();
    }
    // Has to be the last database step of a reader; without it a transaction started here ends in
    // the destructor's rollback.
    void Bitir() {
        if (fBaslatti) fTr.Commit();
    }

private:
    fb::Transaction& fTr;
    bool fBaslatti;
};

// SQL gives Null for a SUM that meets no value, for example when a CASE without ELSE matches no
// row of the month; that counts as zero here.
Currency Para(fb::Field* f) {
    return f->IsNull() ? Currency() : f->AsCurrency();
}

// 1 January of the year and 1 January of the next: dates of the year, times of day included.
void YilAraligi(fb::Statement& q, int Yil) {
    // For 2024 BAS is 1 January 2024 and BIT is 1 January 2025, and the queries test >= BAS and <
    // BIT, so 31 December at 18:30 still counts. The statement must already have its SQL, with
    // both parameters in it.
    q.ParamByName(QStringLiteral("BAS"))->SetAsDateTime(DateTimeUtils::EncodeDate(Yil, 1, 1));
    q.ParamByName(QStringLiteral("BIT"))->SetAsDateTime(DateTimeUtils::EncodeDate(Yil + 1, 1, 1));
}

// Turns months 1 to 12 into indexes 0 to 11, so March (3) gives 2. Null is read as 0 and, like
// other numbers out of range, gives -1, which the caller must test before indexing.
int AyIndeksi(fb::Field* f) {
    const int ay = f->IsNull() ? 0 : f->AsInteger();
    return ay >= 1 && ay <= 12 ? ay - 1 : -1;
}

} // namespace

// clang-format off
// The sums of the month table, in the order of TAylikToplam's fields.
#define KV_AYLIK_TOPLAMLAR(X)                                                        \
    X(MAL_ALIS_FATURALARI, "BRUT_TUTAR", "11")                                       \
    X(MAL_ALIS_FATURA_KDVSI, "KDV_TUTAR", "11")                                      \
    X(SATIS_IADE_FATURALARI, "BRUT_TUTAR", "14")                                     \
    X(SATIS_IADE_KDVSI, "KDV_TUTAR", "14")                                           \
    X(GIDER_FATURALARI, "BRUT_TUTAR", "23, 125")                                     \
    X(GIDER_FATURA_KDVSI, "KDV_TUTAR", "23, 125")                                    \
    X(TOPLAM_IND_KDV, "KDV_TUTAR", "14, 11, 23, 125")                                \
    X(BANKA_GIDERLER, "TUTAR", "8")                                                  \
    X(KASA_GIDERLER, "TUTAR", "96")                                                  \
    X(SATIS_FATURALARI, "BRUT_TUTAR", "13")                                          \
    X(SATIS_FATURA_KDVSI, "KDV_TUTAR", "13")                                         \
    X(GELIR_FATURALARI, "BRUT_TUTAR", "24")                                          \
    X(GELIR_FATURA_KDVSI, "KDV_TUTAR", "24")                                         \
    X(KASA_GELIR, "TUTAR", "95")                                                     \
    X(KASA_GELIR_KDVSI, "KDV_TUTAR", "95")                                           \
    X(BANKA_GELIR, "TUTAR", "7")                                                     \
    X(ALIS_IADE_FATURALARI, "BRUT_TUTAR", "12")                                      \
    X(ALIS_IADE_KDVSI, "KDV_TUTAR", "12")                                            \
    X(TOPLAM_HES_KDV, "KDV_TUTAR", "12, 13, 24, 95")
// clang-format on

TAylar AylikToplamlar(fb::Database& Db, fb::Transaction& Tr, int Yil) {
    TAylar aylar;
    // The query returns no row for a month without records, so the month numbers are set up front
    // and such a month keeps its zero sums.
    for (int i = 0; i < 12; ++i)
        aylar[size_t(i)].AY = i + 1;
    // The sums are generated from KV_AYLIK_TOPLAMLAR and the reading loop expands the same list,
    // which keeps columns and fields in step. One kind may feed several sums: kind 13 adds its
    // KDV_TUTAR to both SATIS_FATURA_KDVSI and TOPLAM_HES_KDV.
    QString sql = QStringLiteral("SELECT EXTRACT(MONTH FROM TARIH) AS AY");
#define KV_X(ad, sutun, turler)                                                                              \
    sql += QStringLiteral(", SUM(CASE WHEN ISLEM_KODU IN (" turler ") THEN " sutun " END) AS " #ad);
    KV_AYLIK_TOPLAMLAR(KV_X)
#undef KV_X
    sql += QStringLiteral(" FROM ISLEMLISTE WHERE ISLEM_KODU <> 66 AND TARIH >= :BAS AND TARIH < :BIT "
                          "GROUP BY 1");
    TOkumaIslemi islem(Tr);
    fb::Statement q(&Db, &Tr);
    q.SetSQL(sql);
    YilAraligi(q, Yil);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const int i = AyIndeksi(q.Fields(0));
        if (i < 0) continue;
        TAylikToplam& a = aylar[size_t(i)];
        // Column 0 is the month, so the sums begin at 1 and each expansion below takes the next
        // column.
        int alan = 1;
#define KV_X(ad, ...) a.ad = Para(q.Fields(alan++));
        KV_AYLIK_TOPLAMLAR(KV_X)
#undef KV_X
    }
    q.Close();
    islem.Bitir();
    return aylar;
}

// Groups by month and kind, so a month comes back as up to five rows, which the switch folds into
// three series.
TAylikBrutlar AylikBrutlar(fb::Database& Db, fb::Transaction& Tr, int Yil) {
    TAylikBrutlar b;
    TOkumaIslemi islem(Tr);
    fb::Statement q(&Db, &Tr);
    q.SetSQL(QStringLiteral("SELECT EXTRACT(MONTH FROM TARIH), ISLEM_KODU, SUM(BRUT_TUTAR) FROM ISLEMLISTE "
                            "WHERE ISLEM_KODU IN (11, 13, 24, 23, 125) AND TARIH >= :BAS AND TARIH < :BIT "
                            "GROUP BY 1, 2"));
    YilAraligi(q, Yil);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const int i = AyIndeksi(q.Fields(0));
        if (i < 0) continue;
        const Currency t = Para(q.Fields(2));
        switch (q.Fields(1)->AsInteger()) {
        case 11:
            b.Alislar[size_t(i)] += t;
            break;
        // The two kinds arrive as separate rows, hence the addition: 1000 for kind 13 and 200 for
        // kind 24 in March leave 1200 in Satislar[2].
        case 13:
        case 24:
            b.Satislar[size_t(i)] += t;
            break;
        // The WHERE clause leaves 23 and 125 for this branch; a kind added to its IN list without
        // a case of its own would be counted as an expense.
        default:
            b.Giderler[size_t(i)] += t;
            break;
        }
    }
    q.Close();
    islem.Bitir();
    return b;
}

// Sorts its own copy of the list, so the caller's order is untouched. Zero balances are not
// skipped: such an account takes a named slot when its rank is within the first ten.
TGiderDagilimi GiderDilimleri(QList<TGiderHesabi> Hesaplar) {
    // Largest first; equal balances by code, so the chart does not change between preparations.
    std::stable_sort(Hesaplar.begin(), Hesaplar.end(), [](const TGiderHesabi& a, const TGiderHesabi& b) {
        if (a.Bakiye != b.Bakiye) return a.Bakiye > b.Bakiye;
        return a.Kod < b.Kod;
    });
    TGiderDagilimi d;
    const auto etiket = [](int sira, const QString& ad) {
        // Pads the rank to two digits, so 1 becomes 01. The name is put in last, so a percent sign
        // followed by a digit inside it is not taken for a placeholder.
        return QStringLiteral("%1 %2").arg(sira, 2, 10, QLatin1Char('0')).arg(ad);
    };
    for (int i = 0; i < Hesaplar.size(); ++i) {
        if (i < 10) {
            d[size_t(i)] = {etiket(i + 1, Hesaplar[i].Adi.left(25)), Hesaplar[i].Bakiye,
                            etiket(i + 1, Hesaplar[i].Adi)};
        } else {
            // Repeated for every account from the eleventh on: the label stays the same while the
            // balances add up. With twelve accounts, indexes 10 and 11 both land in d[10]; with
            // ten or fewer the slot stays empty.
            d[10].Etiket = d[10].TamAd = etiket(11, QStringLiteral("DİĞER GİDERLER"));
            d[10].Tutar += Hesaplar[i].Bakiye;
        }
    }
    return d;
}

// The account list decides what is shown: a balance whose code is not among the rows read from
// GIDER reaches no slot.
TGiderDagilimi GiderDagilimi(fb::Database& Db, fb::Transaction& Tr, int Yil) {
    TOkumaIslemi islem(Tr);
    QHash<QString, Currency> bakiyeler;
    {
        fb::Statement q(&Db, &Tr);
        // Each sum is coalesced on its own, because a Null on either side would make the whole
        // difference Null; 500 in BORC with no ALACAK gives 500.
        q.SetSQL(QStringLiteral("SELECT GELIR_GIDER_KOD, COALESCE(SUM(BORC), 0) - COALESCE(SUM(ALACAK), 0) "
                                "FROM ISLEMLER WHERE TABLO_KODU = 6 AND ISLEM_KODU <> 66 AND TARIH >= :BAS "
                                "AND TARIH < :BIT GROUP BY GELIR_GIDER_KOD"));
        YilAraligi(q, Yil);
        q.ExecQuery();
        // Movements without a code form one Null group, which belongs to no account and is left
        // out.
        for (; !q.Eof(); q.Next())
            if (!q.Fields(0)->IsNull()) bakiyeler.insert(q.Fields(0)->AsString(), Para(q.Fields(1)));
        q.Close();
    }
    QList<TGiderHesabi> hesaplar;
    {
        fb::Statement q(&Db, &Tr);
        q.SetSQL(QStringLiteral("SELECT KOD, ADI FROM GIDER WHERE PASIF = 'F' OR PASIF IS NULL"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            const QString kod = q.Fields(0)->AsString();
            // An account without movements in the year is not in the hash; value() then gives a
            // zero balance and the account is still listed.
            hesaplar.append({kod, q.Fields(1)->AsString(), bakiyeler.value(kod)});
        }
        q.Close();
    }
    islem.Bitir();
    return GiderDilimleri(std::move(hesaplar));
}

namespace {

// The account kinds of the summary.
enum TCariTuru { ctMusteri = 0, ctSatici = 1, ctMusteriSatici = 2, ctOrtak = 3, ctPersonel = 4, ctDiger = 5 };
enum TBankaTuru {
    btMevduat = 0,
    btPos = 1,
    btYatirim = 2,
    btKredi = 3,
    btKrediKarti = 4,
    btVadeliMevduat = 5,
    btKrediliMevduat = 6
};

// Code → HESAP_TIPI of a table (the first row of a code counts; Null kinds are left out).
QHash<QString, int> HesapTurleri(fb::Database& Db, fb::Transaction& Tr, const QString& Tablo) {
    // Neither starts nor ends a transaction, so the caller must have one running.
    QHash<QString, int> turler;
    fb::Statement q(&Db, &Tr);
    // The table name goes into the text because SQL takes no parameter in that place.
    q.SetSQL(QStringLiteral("SELECT KODU, HESAP_TIPI FROM %1 WHERE HESAP_TIPI IS NOT NULL").arg(Tablo));
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        const QString kod = q.Fields(0)->AsString();
        if (!turler.contains(kod)) turler.insert(kod, q.Fields(1)->AsInteger());
    }
    q.Close();
    return turler;
}

} // namespace

// Lays out the labels first and then adds amounts to them. A label's position in the two tables is
// the row number that M and K use, so inserting or moving a label means changing the indexes below
// as well.
TOzet OzetTablosu(fb::Database& Db, fb::Transaction& Tr, int Yil) {
    TOzet ozet;
    // clang-format off
    static const char16_t* const Mevcutlar[OzetSatirSayisi] = {
        u"Kasa Mevcudu", u"Banka Vadesiz Mevduat", u"Banka Kredili Mevduat", u"Banak Pos Hesapları",
        u"Banka Yatırım Hesapları", u"Banka Vadeli Mevduat Hs.", u"Müşterilerden Alacaklar",
        u"Satıcılara Verilen Avanslar", u"Personelden Alacaklar", u"Ortaklardan Alacaklar",
        u"Diğer Hesaplardan Alacaklar", u"Portföydeki Çekler", u"Tahsildeki Çekler", u"Teminatdaki Çekler",
        u"Portföydeki Senetler", u"Tahsildeki Senetler", u"Teminatdaki Senetler", nullptr,
        u"Satış Faturaları", u"Gelir Faturaları", u"Satış İrsaliyeleri (Bekleyen)",
        u"Verilen Teklifler (Bekleyen)", u"Alınan Siparişler (Bekleyen)"};
    static const char16_t* const Kaynaklar[OzetSatirSayisi] = {
        u"Kredi Borçları", u"Kredi Kartı Borçları", u"Kredili Mevduat Hesapları",
        u"Müşterilerden Alınan Avanslar", u"Satıcılara Olan Borçlar", u"Personele Olan Borçlar",
        u"Ortaklara Borçlar", u"Diğer Hesaplara Olan Borçlar", u"Ödenecek Çekler", u"Ödenecek Senetler",
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        u"Alış Faturaları", u"Gider Faturaları", u"Alış İrsaliyeleri (Bekleyen)",
        u"Alınan Teklifler (Bekleyen)", u"Verilen Siparişler (Bekleyen)"};
    // clang-format on
    for (int i = 0; i < OzetSatirSayisi; ++i) {
        // Numbering restarts for the document rows: row 16 is 17, row 18 is 1 and row 22 is 5. Row
        // 17 has no text on either side and stays blank between the two blocks.
        const int no = i >= 18 ? i - 17 : i + 1;
        if (Mevcutlar[i])
            ozet[size_t(i)].Mevcut = {true, QString::number(no) + u'.', QString::fromUtf16(Mevcutlar[i]), {}};
        if (Kaynaklar[i])
            ozet[size_t(i)].Kaynak = {true, QString::number(no) + u'.', QString::fromUtf16(Kaynaklar[i]), {}};
    }
    // M and K return references into ozet, so adding to M(3) changes the amount of row 3 itself.
    auto M = [&](int satir) -> Currency& { return ozet[size_t(satir)].Mevcut.Tutar; };
    auto K = [&](int satir) -> Currency& { return ozet[size_t(satir)].Kaynak.Tutar; };

    TOkumaIslemi islem(Tr);
    // The kinds are loaded once, after the transaction is running, so that each balance below can
    // be assigned by a lookup.
    const QHash<QString, int> cariTurleri = HesapTurleri(Db, Tr, QStringLiteral("CARI"));
    const QHash<QString, int> bankaTurleri = HesapTurleri(Db, Tr, QStringLiteral("BANKALAR"));
    {
        // Cash in total, banks and current accounts per account, up to the year's end.
        fb::Statement q(&Db, &Tr);
        // The CASE gives Null for table 2, so all cash movements fall into a single row, while
        // tables 1 and 5 give one row per account.
        q.SetSQL(QStringLiteral(
            "SELECT TABLO_KODU, CASE TABLO_KODU WHEN 1 THEN CARI_KOD WHEN 5 THEN BANKA_KOD END, "
            "COALESCE(SUM(BORC), 0) - COALESCE(SUM(ALACAK), 0) FROM ISLEMLER WHERE TABLO_KODU IN (1, 2, 5) "
            "AND ISLEM_KODU <> 66 AND (ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) AND TARIH < :BIT GROUP BY 1, "
            "2"));
        // BIT alone is bound: there is no lower limit, as a balance includes the movements of
        // earlier years.
        q.ParamByName(QStringLiteral("BIT"))->SetAsDateTime(DateTimeUtils::EncodeDate(Yil + 1, 1, 1));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            const int tablo = q.Fields(0)->AsInteger();
            const Currency b = Para(q.Fields(2));
            // Comes before the Null test below, which would otherwise skip the cash row for its
            // missing account code.
            if (tablo == 2) {
                M(0) += b;
                continue;
            }
            if (b == Currency() || q.Fields(1)->IsNull()) continue;
            const QString kod = q.Fields(1)->AsString();
            // The sign picks the side for the kinds that can stand on both. The amount keeps its
            // sign, so a customer at -250 adds -250 to K(3).
            const bool borclu = b > Currency();
            if (tablo == 5) {
                const auto t = bankaTurleri.constFind(kod);
                // A bank account whose code has no kind in the map is left out of the summary.
                if (t == bankaTurleri.constEnd()) continue;
                switch (*t) {
                case btMevduat:
                    M(1) += b;
                    break;
                // Decided account by account: balances of 300 and -500 appear as 300 in M(2) and
                // -500 in K(2), not netted to -200.
                case btKrediliMevduat:
                    (borclu ? M(2) : K(2)) += b;
                    break;
                case btPos:
                    M(3) += b;
                    break;
                case btYatirim:
                    M(4) += b;
                    break;
                case btVadeliMevduat:
                    M(5) += b;
                    break;
                case btKredi:
                    K(0) += b;
                    break;
                case btKrediKarti:
                    K(1) += b;
                    break;
                default:
                    break;
                }
            } else {
                const auto t = cariTurleri.constFind(kod);
                if (t == cariTurleri.constEnd()) continue;
                switch (*t) {
                case ctMusteri:
                    (borclu ? M(6) : K(3)) += b;
                    break;
                // This kind has no row of its own: a debit balance joins the customers' row and a
                // credit balance the suppliers'.
                case ctMusteriSatici:
                    (borclu ? M(6) : K(4)) += b;
                    break;
                case ctSatici:
                    (borclu ? M(7) : K(4)) += b;
                    break;
                case ctPersonel:
                    (borclu ? M(8) : K(5)) += b;
                    break;
                case ctOrtak:
                    (borclu ? M(9) : K(6)) += b;
                    break;
                case ctDiger:
                    (borclu ? M(10) : K(7)) += b;
                    break;
                default:
                    break;
                }
            }
        }
        q.Close();
    }
    {
        // Cheques and notes by kind and state, all dates.
        fb::Statement q(&Db, &Tr);
        q.SetSQL(
            QStringLiteral("SELECT KAMBIYO_TURU, SONDURUM, SUM(TUTAR) FROM KAMBIYO WHERE SONDURUM IN (0, 2, "
                           "3, 10) GROUP BY 1, 2"));
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            if (q.Fields(0)->IsNull() || q.Fields(1)->IsNull()) continue;
            const int tur = q.Fields(0)->AsInteger(), durum = q.Fields(1)->AsInteger();
            const Currency t = Para(q.Fields(2));
            // Turns states 0, 2 and 3 into offsets 0, 1 and 2 within a block of three rows, and
            // state 10 into -1. Kind 2 in state 3 goes to M(14 + 2), row 16.
            const int durumSirasi = durum == 0 ? 0 : durum == 2 ? 1 : durum == 3 ? 2 : -1;
            if (tur == 0 && durumSirasi >= 0) M(11 + durumSirasi) += t;
            if (tur == 2 && durumSirasi >= 0) M(14 + durumSirasi) += t;
            // The query returns every kind in all four states, so the pairing is tested here:
            // kinds 1 and 3 count in state 10 alone, kinds 0 and 2 in the other three.
            if (tur == 1 && durum == 10) K(8) += t;
            if (tur == 3 && durum == 10) K(9) += t;
        }
        q.Close();
    }
    {
        // Documents of the year that are not integrated.
        fb::Statement q(&Db, &Tr);
        // The IN list and the cases below name the same twelve kinds; one added to the list alone
        // would end in default and be lost.
        q.SetSQL(QStringLiteral(
            "SELECT ISLEM_KODU, SUM(TUTAR) FROM ISLEMLISTE WHERE ISLEM_KODU IN (13, 24, 22, "
            "133, 16, 17, 11, 23, 21, 134, 15, 18) AND (ENTEGRE_ID <= 0 OR ENTEGRE_ID IS NULL) "
            "AND TARIH >= :BAS AND TARIH < :BIT GROUP BY 1"));
        YilAraligi(q, Yil);
        q.ExecQuery();
        for (; !q.Eof(); q.Next()) {
            const Currency t = Para(q.Fields(1));
            switch (q.Fields(0)->AsInteger()) {
            case 13:
                M(18) += t;
                break;
            case 24:
                M(19) += t;
                break;
            case 22:
            case 133:
                M(20) += t;
                break;
            case 16:
                M(21) += t;
                break;
            case 17:
                M(22) += t;
                break;
            case 11:
                K(18) += t;
                break;
            case 23:
                K(19) += t;
                break;
            case 21:
            case 134:
                K(20) += t;
                break;
            case 15:
                K(21) += t;
                break;
            case 18:
                K(22) += t;
                break;
            default:
                break;
            }
        }
        q.Close();
    }
    islem.Bitir();
    return ozet;
}

QList<TVadesiGelenKambiyo> VadesiGelenKambiyolar(fb::Database& Db, fb::Transaction& Tr, TDateTime Simdi) {
    QList<TVadesiGelenKambiyo> r;
    TOkumaIslemi islem(Tr);
    fb::Statement q(&Db, &Tr);
    // The inner join drops an entry whose CARI_KOD has no CARI row, and a Null VADESI fails the
    // comparison. ID settles the order of equal due dates.
    q.SetSQL(
        QStringLiteral("SELECT K.ID, K.KAMBIYO_TURU, K.VADESI, C.UNVANI, K.BELGE_NO, K.BANKA, K.HESAP_NO, "
                       "K.TUTAR, K.DOVIZ_TUTAR, K.DOVIZ_CINSI FROM KAMBIYO K JOIN CARI C ON C.KODU = "
                       "K.CARI_KOD WHERE K.SONDURUM IN (10, 0, 2, 3) AND K.VADESI <= :SIMDI "
                       "ORDER BY K.VADESI, K.ID"));
    q.ParamByName(QStringLiteral("SIMDI"))->SetAsDateTime(Simdi);
    q.ExecQuery();
    for (; !q.Eof(); q.Next()) {
        TVadesiGelenKambiyo k;
        k.ID = q.Fields(0)->AsInteger();
        k.KambiyoTuru = q.Fields(1)->IsNull() ? 0 : q.Fields(1)->AsInteger();
        k.Vadesi = q.Fields(2)->AsDateTime();
        k.CariHesap = q.Fields(3)->AsString();
        k.BelgeNo = q.Fields(4)->AsString();
        k.Banka = q.Fields(5)->AsString();
        k.HesapNo = q.Fields(6)->AsString();
        k.DovizCinsi = q.Fields(9)->IsNull() ? 0 : q.Fields(9)->AsInteger();
        // DovizCinsi must be set before this line, as it chooses the column: Null was read as 0
        // and takes TUTAR, while 1 or more takes DOVIZ_TUTAR.
        k.Tutar = k.DovizCinsi < 1 ? Para(q.Fields(7)) : Para(q.Fields(8));
        r.append(k);
    }
    q.Close();
    islem.Bitir();
    return r;
}

} // namespace HosgeldinVerileri
