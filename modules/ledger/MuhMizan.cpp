/*
 * Builds the trial balance from the chart model: it picks rows by code range, balance choice and
 * level, then sums debits, credits and balances. Liste with a plan works in passes: each account's
 * own postings, the rows in range, the filtering with the totals, and last the new sums of upper
 * accounts from the rows left. The passes rely on code order, where sub-accounts follow their
 * upper account. The last pass writes into the plan's accounts, so the plan no longer holds its
 * original sums afterwards. The other Liste prepares a plan itself and appends the codes the chart
 * lacks.
 */
#include "modules/ledger/MuhMizan.h"

#include "core/db/KitaplikSorgu.h"
#include "core/lib/Donusumler.h"
#include "modules/ledger/Bilanco.h"
#include "platform/types/FormatSettings.h"

#include <QHash>

namespace MuhMizan {

using namespace MuhasebeHesapPlani;

QStringList MizanSecenekleriMetinleri() {
    return {QStringLiteral("TÜM HESAPLAR"),           QStringLiteral("ÇALIŞAN HESAPLAR"),
            QStringLiteral("BAKİYELİ HESAPLAR"),      QStringLiteral("BORÇ BAKİYELİ HESAP."),
            QStringLiteral("ALACAK BAKİYELİ HESAP."), QStringLiteral("BAKİYESİZ HESAPLAR"),
            QStringLiteral("TERS BAKİYELİ HESAPLAR")};
}

QStringList SeviyeMetinleri() {
    return {QStringLiteral("Tüm Seviyeler"),   QStringLiteral("Kebir Hesapları"),
            QStringLiteral("Muavin Hesaplar"), QStringLiteral("Seviye (2)"),
            QStringLiteral("Seviye (3)"),      QStringLiteral("Seviye (4)"),
            QStringLiteral("Seviye (5)")};
}

// The depth below the main account: 120 gives 0, 120 01 gives 1 and 120 01 001 gives 2. A dot
// counts like a blank.
int HesapSeviyesi(const QString& Kod) {
    return int(Kod.count(u' ') + Kod.count(u'.'));
}

// Seven blanks for each blank in the code, so 120 01 moves in by seven. Dots do not indent, though
// HesapSeviyesi counts them.
QString GirintiliHesapKodu(const QString& Kod) {
    return QString(int(Kod.count(u' ')) * 7, u' ') + Kod;
}

QString HesapKoduAdiMetni(const TMizanSatiri& Satir) {
    return GirintiliHesapKodu(Satir.HesapKodu) + u' ' + Satir.HesapAdi;
}

// Judged by the next row alone, so it answers for the list as it stands: an upper account whose
// sub-accounts have been removed counts as a sub-account. The blank keeps 1200 from passing as a
// sub-account of 120. The last row is always one; a number out of range is not.
bool MuavinSatiriMi(const std::vector<TMizanSatiri>& Satirlar, int SatirNo) {
    if (SatirNo < 0 || SatirNo >= int(Satirlar.size())) return false;
    if (SatirNo == int(Satirlar.size()) - 1) return true;
    return !Satirlar[size_t(SatirNo + 1)].HesapKodu.startsWith(Satirlar[size_t(SatirNo)].HesapKodu + u' ');
}

bool KebirSatiriMi(const std::vector<TMizanSatiri>& Satirlar, int SatirNo) {
    if (SatirNo < 0 || SatirNo >= int(Satirlar.size())) return false;
    return !Satirlar[size_t(SatirNo)].HesapKodu.contains(u' ');
}

namespace {

// Finds the row of the main account, the first word of the code, not the direct parent: for 120 01
// 001 it looks for 120. Only rows above are searched, as code order puts it there. A main account
// has no such row and gives null. The pointer holds only until the vector changes.
const TMizanSatiri* UstSatir(const std::vector<TMizanSatiri>& Satirlar, int SatirNo) {
    if (SatirNo < 0 || SatirNo >= int(Satirlar.size())) return nullptr;
    const QStringList k = Donusumler::KelimelereAyir(Satirlar[size_t(SatirNo)].HesapKodu);
    if (k.isEmpty() || k.first().isEmpty()) return nullptr;
    for (int i = SatirNo - 1; i >= 0; --i)
        if (Satirlar[size_t(i)].HesapKodu == k.first()) return &Satirlar[size_t(i)];
    return nullptr;
}

Currency Yuvarla(Currency x) {
    return Donusumler::TutarYuvarlaCurrency(x);
}

} // namespace

// Both sides are rounded before comparing, so a difference that rounding removes does not count as
// a balance. Without a main account row the answer is false, here and in UstHesapBorcBakiye.
bool UstHesapAlacakBakiye(const std::vector<TMizanSatiri>& Satirlar, int SatirNo) {
    const TMizanSatiri* u = UstSatir(Satirlar, SatirNo);
    return u && Yuvarla(u->Borc) < Yuvarla(u->Alacak);
}

bool UstHesapBorcBakiye(const std::vector<TMizanSatiri>& Satirlar, int SatirNo) {
    const TMizanSatiri* u = UstSatir(Satirlar, SatirNo);
    return u && Yuvarla(u->Alacak) < Yuvarla(u->Borc);
}

bool AlacakKarakterliMi(const QString& Kod) {
    const QStringList k = Donusumler::KelimelereAyir(Kod);
    if (k.isEmpty()) return false;
    // The lookup uses the main account, so sub-accounts share its nature.
    const Bilanco::TBilancoHesabi* h = Bilanco::Bilanco().HesapKodundanBul(k.first());
    if (!h) return false;
    // An asset entry has a credit nature only when it is a minus item; outside the assets it is
    // the reverse, and a minus item has a debit nature. A code the balance sheet does not know was
    // answered false above, as if of debit nature.
    if (h->HesapYeri == Bilanco::byAktif) return h->HesapTuru == Bilanco::hyEksi;
    return h->HesapTuru != Bilanco::hyEksi;
}

std::vector<TMizanYazdirmaSatiri> YazdirmaSatirlari(const TMizan& Mizan) {
    std::vector<TMizanYazdirmaSatiri> r;
    r.reserve(Mizan.Satirlar.size());
    // The braces fill the print row by position, so their order has to match the fields of
    // TMizanYazdirmaSatiri.
    for (const TMizanSatiri& s : Mizan.Satirlar)
        r.push_back(
            {HesapKoduAdiMetni(s), s.Borc, s.Alacak, s.BorcBakiye, s.AlacakBakiye, s.Kebir, s.Muavin});
    return r;
}

QString DonemMetni(bool TumKayitlar, TDateTime BaslangicTarihi, TDateTime BitisTarihi) {
    if (TumKayitlar) return QStringLiteral("Tüm Kayıtlar");
    return SysUtils::DateToStr(BaslangicTarihi) + QStringLiteral(" - ") + SysUtils::DateToStr(BitisTarihi);
}

// Makes the end of the range take in the end account's sub-accounts: the padding character sorts
// after digits, blanks and dots, so 320 01 lies below the padded 320 while 321 lies above it. An
// empty end account leaves the padding alone, which sorts after every code of digits.
QString AralikSonu(const QString& Hesap2) {
    return Hesap2 + QString(10, QChar(0x00FE));
}

void PlanSecenekleriniAyarla(const TMizanSecenekleri& s, TMuhStdHesapPlaniSecenekleri& p) {
    // Assigned afresh, so the language flags have to be added after it.
    p.Alanlar = TMuhStdHesapPlaniAlanlari{mhaTumAlanlar, mhaBakiyeler};
    if (s.RaporDili == rdIngilizce) p.Alanlar.include(mhaDil_Ingilizce);
    if (s.RaporDili == rdDigerDil) p.Alanlar.include(mhaDil_Diger);
    p.BaslangicHesabi = s.Hesap1;
    // The same bound as in Liste and PlandaOlmayanlariEkle, so that the model and the list cut the
    // range alike.
    p.BitisHesabi = AralikSonu(s.Hesap2);
    p.BaslangicTarihi = s.BaslangicTarihi;
    p.BitisTarihi = s.BitisTarihi;
    p.SistemHesaplariniEkle = s.SistemHesaplari;
    p.OlmayanKebirHesaplariniEkle = s.OlmayanKebirler;
    p.EntegreTipi = s.EntegreTipi;
}

QString PlandaYokAdi() {
    return QStringLiteral("HESAP PLANINDA BULUNAMAYAN HESAP KODU");
}

QString KodsuzSatirAdi() {
    return QStringLiteral("TANIMSIZ MUHASEBE BAĞLANTI KODU!");
}

namespace {

// The sums of the lines, by code, that the chart model leaves out because the chart lacks their
// code: the model keeps them from its own reading of the balances, with the same filters.
void PlandaOlmayanlariEkle(const TMizanSecenekleri& s, const TMuhasebeHesapPlani& Plan, TMizan& m) {
    if (s.Secenek == msTersBakiyeli) return; // only marked rows, and none of these is
    const QString ilk = s.Hesap1, sonHesap = AralikSonu(s.Hesap2);
    const bool aralikAcik = s.Hesap1.isEmpty() && s.Hesap2.isEmpty();
    for (const auto& [kod, toplam] : Plan.BulunamayanKodlar) {
        // A code the model found after all (an account it adds itself) is already counted.
        if (!kod.isEmpty() && Plan.HesapBul(kod)) continue;
        // Lines without a code belong to no range and are listed only when both ends are empty.
        // Other codes must lie between the start and the padded end.
        if (kod.isEmpty() ? !aralikAcik : ((!ilk.isEmpty() && kod < ilk) || kod > sonHesap)) continue;
        const Currency d = toplam.Borc, c = toplam.Alacak;
        // The same tests as bakiyeyeGoreDuser in Liste, to be kept in step with it. The choice of
        // accounts without a balance keeps 500 against 500, but drops 500 against 300 and also 0
        // against 0, where nothing was posted.
        const bool dus = s.Secenek == msCalisanHesaplar     ? d == Currency() && c == Currency()
                         : s.Secenek == msBakiyeliHesaplar  ? d == c
                         : s.Secenek == msBorcBakiyeli      ? d <= c
                         : s.Secenek == msAlacakBakiyeli    ? c <= d
                         : s.Secenek == msBakiyesizHesaplar ? d != c || d + c == Currency()
                                                            : false;
        if (dus) continue;
        TMizanSatiri& y = m.Satirlar.emplace_back();
        y.HesapKodu = kod;
        y.HesapAdi = kod.isEmpty() ? KodsuzSatirAdi() : PlandaYokAdi();
        y.Seviye = HesapSeviyesi(kod);
        y.Borc = d;
        y.Alacak = c;
        if (d > c) y.BorcBakiye = d - c;
        if (c > d) y.AlacakBakiye = c - d;
        // No listed account holds these sums, so the row counts as main account and sub-account at
        // once and enters all four totals below.
        y.Muavin = y.Kebir = y.PlandaYok = true;
        m.ToplamBorc += d;
        m.ToplamAlacak += c;
        m.BakiyeBorc += y.BorcBakiye;
        m.BakiyeAlacak += y.AlacakBakiye;
    }
}

} // namespace

TMizan Liste(const TMizanSecenekleri& s) {
    TMuhasebeHesapPlani plan;
    PlanSecenekleriniAyarla(s, plan.Secenekler());
    plan.Hazirla({}, true);
    TMizan m = Liste(s, plan);
    // Comes last because these rows go to the end of the list, outside the code order that the
    // neighbour tests of the passes need; they bring their flags with them.
    PlandaOlmayanlariEkle(s, plan, m);
    return m;
}

TMizan Liste(const TMizanSecenekleri& s, TMuhasebeHesapPlani& Plan) {
    TMizan m;
    std::vector<TMizanSatiri>& r = m.Satirlar;
    const QString bas = s.Hesap1, son = AralikSonu(s.Hesap2);
    const bool muavinSeviye = s.Seviye == mvMuavinHesaplar;

    // What each account has posted on its own code, beside its sub-accounts: a parent keeps it
    // when its rows are totalled again, and it counts once in the debit and credit totals.
    QHash<QString, std::pair<Currency, Currency>> kendi;
    // Starts from each account's full total; the next loop takes the direct sub-accounts off. With
    // 1000 on 120, 600 on 120 01 and 300 on 120 02, 100 is left as posted on 120 itself.
    for (int i = 0; i < Plan.Count(); ++i) {
        const TMuhasebeHesapKodu& h = Plan.GetItem(i);
        kendi.insert(h.HesapKodu, {h.Borc, h.Alacak});
    }
    for (int i = 0; i < Plan.Count(); ++i) {
        const TMuhasebeHesapKodu& h = Plan.GetItem(i);
        // The code without its last word is the direct parent. Only that one is reduced, since the
        // sub-account's total already includes everything below it. The plan's figures are read
        // and not changed here, so the order of accounts does not matter.
        auto it = kendi.find(Donusumler::SonKelimesizMetin(h.HesapKodu));
        if (it == kendi.end()) continue;
        it->first -= h.Borc;
        it->second -= h.Alacak;
    }

    for (int i = 0; i < Plan.Count(); ++i) {
        const TMuhasebeHesapKodu& h = Plan.GetItem(i);
        // The range is applied after the own postings were worked out over the whole plan, so a
        // sub-account cut off here is not mistaken for something posted on its parent.
        if ((!bas.isEmpty() && h.HesapKodu < bas) || h.HesapKodu > son) continue;
        if (muavinSeviye && !h.HesapTuru.contains(hptMuavin)) continue;
        TMizanSatiri& y = r.emplace_back();
        y.HesapKodu = h.HesapKodu;
        y.HesapAdi = s.RaporDili == rdIngilizce  ? h.HesapAdi_Ingilizce
                     : s.RaporDili == rdDigerDil ? h.HesapAdi_DigerDil
                                                 : h.HesapAdi;
        y.Seviye = HesapSeviyesi(h.HesapKodu);
        y.Borc = h.Borc;
        y.Alacak = h.Alacak;
    }

    // The drop of the balance choice by an account's own totals alone.
    const auto bakiyeyeGoreDuser = [&s](Currency d, Currency c) {
        // Equal sides are dropped by both one-sided choices: 400 against 400 has neither a debit
        // nor a credit balance. The reverse-balance choice falls to the default, because it needs
        // the account's nature and is tested later.
        switch (s.Secenek) {
        case msCalisanHesaplar:
            return d == Currency() && c == Currency();
        case msBakiyeliHesaplar:
            return d == c;
        case msBorcBakiyeli:
            return d <= c;
        case msAlacakBakiyeli:
            return c <= d;
        case msBakiyesizHesaplar:
            return d != c || d + c == Currency();
        default:
            return false;
        }
    };
    // Under "Muavin Hesaplar" the upper accounts are not listed, but what they posted on their own
    // code belongs in the debit and credit totals as at every other level.
    if (muavinSeviye) {
        // Range and balance choice apply to these accounts as they do to listed rows; only the own
        // postings are added, as the sub-accounts bring in the rest.
        for (int i = 0; i < Plan.Count(); ++i) {
            const TMuhasebeHesapKodu& h = Plan.GetItem(i);
            if (h.HesapTuru.contains(hptMuavin) || (!bas.isEmpty() && h.HesapKodu < bas) || h.HesapKodu > son)
                continue;
            if (bakiyeyeGoreDuser(h.Borc, h.Alacak)) continue;
            const auto o = kendi.value(h.HesapKodu);
            m.ToplamBorc += o.first;
            m.ToplamAlacak += o.second;
        }
    }

    // The deepest level kept: 0 for main accounts, 1 for "Seviye (2)", 2 for "Seviye (3)" and so
    // on; -1 sets no limit.
    const int seviyeSiniri = s.Seviye == mvKebirHesaplari ? 0
                             : s.Seviye >= mvSeviye2      ? int(s.Seviye) - int(mvSeviye2) + 1
                                                          : -1;
    // From the bottom up, so an erase does not shift rows still to be visited. By the time a row
    // is tested, the rows below it are settled, which MuavinSatiriMi needs, and its main account
    // above is still in the list, which the UstHesap tests need.
    for (int i = int(r.size()) - 1; i >= 0; --i) {
        const TMuhasebeHesapKodu* h = Plan.HesapBul(r[size_t(i)].HesapKodu);
        if (!h) continue;
        const Currency d = h->Borc, c = h->Alacak;
        bool at = bakiyeyeGoreDuser(d, c);
        // The one-sided choices also look at the main account: under the debit choice, 120 01 with
        // a debit balance of 100 is dropped when 120 as a whole stands in credit.
        if (!at && s.Secenek == msBorcBakiyeli) at = UstHesapAlacakBakiye(r, i);
        if (!at && s.Secenek == msAlacakBakiyeli) at = UstHesapBorcBakiye(r, i);
        if (!at && seviyeSiniri >= 0 && r[size_t(i)].Seviye > seviyeSiniri) at = true;
        if (at) {
            r.erase(r.begin() + i);
            continue;
        }
        TMizanSatiri& y = r[size_t(i)];
        if (d > c) y.BorcBakiye = d - c;
        if (c > d) y.AlacakBakiye = c - d;
        // Compares the first character, so codes beginning with 6 or higher never get the mark.
        if (y.HesapKodu.size() > 0 && y.HesapKodu[0] < u'6') {
            const bool alacakKarakterli = AlacakKarakterliMi(y.HesapKodu);
            // A balance on the side opposite to the account's nature; an account whose sides are
            // equal has neither balance and is not marked.
            y.TersBakiye = (y.BorcBakiye > Currency() && alacakKarakterli) ||
                           (y.AlacakBakiye > Currency() && !alacakKarakterli);
        }
        if (s.Secenek == msTersBakiyeli && !y.TersBakiye) {
            r.erase(r.begin() + i);
            continue;
        }
        // A row with nothing left below it brings its full total, one with rows below only its own
        // postings. With 120 at 1000, 120 01 at 600 and 120 02 at 300, the sum is 600 + 300 + 100;
        // if the level choice removed the two sub-accounts, 120 alone brings the 1000.
        if (MuavinSatiriMi(r, i)) {
            y.Muavin = true;
            m.ToplamBorc += d;
            m.ToplamAlacak += c;
            if (muavinSeviye) {
                m.BakiyeBorc += y.BorcBakiye;
                m.BakiyeAlacak += y.AlacakBakiye;
            }
        } else {
            const auto o = kendi.value(y.HesapKodu);
            m.ToplamBorc += o.first;
            m.ToplamAlacak += o.second;
        }
        // The balance totals come from the main accounts, whose figures already contain their
        // sub-accounts; adding both would count them twice. Under "Muavin Hesaplar" the branch
        // above has added the sub-accounts' balances instead.
        if (KebirSatiriMi(r, i) && !muavinSeviye) {
            m.BakiyeBorc += y.BorcBakiye;
            m.BakiyeAlacak += y.AlacakBakiye;
            y.Kebir = true;
        }
    }

    // Bottom up again, so that an upper account adds sub-accounts whose own sums have already been
    // renewed in the plan.
    for (int i = int(r.size()) - 1; i >= 0; --i) {
        TMizanSatiri& y = r[size_t(i)];
        TMuhasebeHesapKodu* h = Plan.HesapBul(y.HesapKodu);
        if (!h) continue;
        const QString onek = y.HesapKodu + u' ';
        // The rows summed are the nearest ones left below this row: its sub-accounts, and the
        // sub-accounts of a middle account the choices dropped, which already hold their own sums.
        QString altOnek;
        // For 120 with the rows 120 01, 120 01 001 and 120 02, the loop adds 120 01, skips 120 01
        // 001 as part of it, and adds 120 02. The empty altOnek marks the first row found, where
        // the sum restarts from the account's own postings; with no row below, the plan's figure
        // stands.
        for (int j = i + 1; j < int(r.size()) && r[size_t(j)].HesapKodu.startsWith(onek); ++j) {
            if (altOnek.isEmpty()) {
                const auto o = kendi.value(y.HesapKodu);
                h->Borc = o.first;
                h->Alacak = o.second;
            } else if (r[size_t(j)].HesapKodu.startsWith(altOnek)) {
                continue;
            }
            altOnek = r[size_t(j)].HesapKodu + u' ';
            if (const TMuhasebeHesapKodu* alt = Plan.HesapBul(r[size_t(j)].HesapKodu)) {
                h->Borc += alt->Borc;
                h->Alacak += alt->Alacak;
            }
        }
        if (h->Borc != Currency()) y.Borc = h->Borc;
        if (h->Alacak != Currency()) y.Alacak = h->Alacak;
    }

    // A reverse-balance list carries no totals: what the passes gathered is cleared, and
    // PlandaOlmayanlariEkle returns early for this choice, so all four stay zero.
    if (s.Secenek == msTersBakiyeli) {
        m.ToplamBorc = m.ToplamAlacak = m.BakiyeBorc = m.BakiyeAlacak = Currency();
    }
    return m;
}

} // namespace MuhMizan
