// Sample windows of the ledger: the journal voucher dialog of a sales invoice and the trial
// balance, their rows filled by hand (no database).
#include "modules/ledger/MuhMizan.h"
#include "modules/ledger/screens/Form_MuhMizan.h"
#include "modules/ledger/screens/Form_YevmiyeKaydi_Goster.h"
#include "modules/ledger/screens/Frame_MuavinDefter.h"
#include "platform/ui/GridTableView.h"
#include "tools/screenshots/Samples.h"
#include "ui/framework/VxFilterHesapKodu.h"
#include "ui/framework/cxGridUtils.h"

namespace {

// Metin has to be a number text that Currency::tryParse accepts, such as "118.00" with a point as
// decimal mark, because the parse result is dereferenced without a check. A new sample amount must
// keep that form.
Currency Tl(const char* Metin) {
    return *Currency::tryParse(QString::fromLatin1(Metin));
}

} // namespace

KAVLOR_SAMPLE("defter-yevmiye-kaydi") {
    auto* d = new TYevmiyeKaydi_Goster_Sanal;
    struct {
        const char *Kod, *Ad, *Borc, *Alacak;
    } satirlar[] = {{"120 1234567890", "ABC LTD", "118.00", "0"},
                    {"600 18", "YURT İÇİ SATIŞLAR %18", "0", "100.00"},
                    {"391 18", "HESAPLANAN KDV %18", "0", "18.00"}};
    TcxGridTableView* v = d->grYevmiye;
    for (const auto& s : satirlar) {
        // The index returned by AppendRecord ties the cells below to one record, so the record has
        // to exist before a cell is written.
        const int k = v->AppendRecord();
        GridHucreYaz(d->gcHesapKodu, k, Variant(QString::fromLatin1(s.Kod)));
        // Names hold Turkish letters and are read as UTF-8. The codes above are plain ASCII, for
        // which Latin-1 is enough.
        GridHucreYaz(d->gcHesapAdi, k, Variant(QString::fromUtf8(s.Ad)));
        GridHucreYaz(d->gcIslemTuru, k, Variant(13));
        GridHucreYaz(d->gcBelgeTarihi, k, Variant(DateTimeUtils::EncodeDate(2024, 3, 5)));
        GridHucreYaz(d->gcBelgeNo, k, Variant(QStringLiteral("SF-0042")));
        GridHucreYaz(d->gcTCKimlik, k, Variant(QStringLiteral("1234567890")));
        GridHucreParaYaz(d->gcBorc, k, true, false, Tl(s.Borc));
        GridHucreParaYaz(d->gcAlacak, k, true, false, Tl(s.Alacak));
    }
    return d;
}

// Fills the trial balance in one pass that also gathers the footer totals. The rows come in pairs,
// a main account followed by its only sub-account with the same amounts, so a change to one row of
// a pair has to be repeated in the other.
KAVLOR_SAMPLE("defter-mizan") {
    auto* m = new TMuhMizan;
    struct {
        const char *Kod, *Ad, *Borc, *Alacak;
        // Marks the sub-account rows. It decides which footer totals a row adds to, so that the
        // amounts of a pair are not counted twice.
        bool Muavin;
    } satirlar[] = {{"100", "KASA", "1354.00", "200.00", false},
                    {"100 01", "MERKEZ KASA", "1354.00", "200.00", true},
                    {"120", "ALICILAR", "2360.00", "1180.00", false},
                    {"120 1234567890", "ABC LTD", "2360.00", "1180.00", true},
                    {"191", "İNDİRİLECEK KDV", "120.00", "0", false},
                    {"191 18", "İNDİRİLECEK KDV %18", "120.00", "0", true},
                    {"320", "SATICILAR", "200.00", "967.00", false},
                    {"320 9876543210", "DEF TİCARET", "200.00", "967.00", true},
                    {"391", "HESAPLANAN KDV", "0", "354.00", false},
                    {"391 18", "HESAPLANAN KDV %18", "0", "354.00", true},
                    {"600", "YURT İÇİ SATIŞLAR", "0", "2000.00", false},
                    {"600 18", "YURT İÇİ SATIŞLAR %18", "0", "2000.00", true},
                    {"770", "GENEL YÖNETİM GİDERLERİ", "667.00", "0", false},
                    {"770 01", "KIRTASİYE", "667.00", "0", true}};
    TcxGridTableView* v = m->gvMizan;
    // b and a add up the debits and credits of the sub-account rows, bb and ab the balances of the
    // main accounts. With these rows b and a both reach 4701.00, and bb and ab both reach 3121.00,
    // as a trial balance requires.
    Currency b, a, bb, ab;
    for (const auto& s : satirlar) {
        // Only the code and the name are filled, as input for the text that HesapKoduAdiMetni
        // builds. The amounts go straight to the grid.
        MuhMizan::TMizanSatiri r;
        r.HesapKodu = QString::fromLatin1(s.Kod);
        r.HesapAdi = QString::fromUtf8(s.Ad);
        const int k = v->AppendRecord();
        const Currency borc = Tl(s.Borc), alacak = Tl(s.Alacak);
        GridHucreYaz(m->gaHesapKodu, k, Variant(r.HesapKodu));
        GridHucreYaz(m->gaHesapKoduAdi, k, Variant(MuhMizan::HesapKoduAdiMetni(r)));
        GridHucreParaYaz(m->gaBorc, k, true, false, borc);
        GridHucreParaYaz(m->gaAlacak, k, true, false, alacak);
        // The balance goes to the larger side and the other side gets zero. Account 100 has
        // 1354.00 against 200.00, which gives 1154.00 here and zero in the next column. Equal
        // sides give zero in both.
        GridHucreParaYaz(m->gaBorcBakiye, k, true, false, borc > alacak ? borc - alacak : Currency());
        GridHucreParaYaz(m->gaAlacakBakiye, k, true, false, alacak > borc ? alacak - borc : Currency());
        GridHucreYaz(m->gaSeviye, k, Variant(MuhMizan::HesapSeviyesi(r.HesapKodu)));
        GridHucreYaz(m->gaMuavin, k, Variant(s.Muavin));
        if (s.Muavin) {
            b += borc;
            a += alacak;
        } else {
            bb += borc > alacak ? borc - alacak : Currency();
            ab += alacak > borc ? alacak - borc : Currency();
        }
    }
    // The footer gets the totals gathered in the loop, so these calls have to come after it.
    GridAltToplamAta(m->gaHesapKoduAdi, Variant(QStringLiteral("TOPLAM :")));
    GridAltToplamAta(m->gaBorc, Variant(b));
    GridAltToplamAta(m->gaAlacak, Variant(a));
    GridAltToplamAta(m->gaBorcBakiye, Variant(bb));
    GridAltToplamAta(m->gaAlacakBakiye, Variant(ab));
    m->resize(1100, 560);
    return m;
}

// Works in two passes: the rows are first collected in a vector, because the balances are worked
// out over the whole list, and only then copied to the grid.
KAVLOR_SAMPLE("defter-muavin") {
    auto* m = new TMuavinDefter;
    m->aMuhasebeKoduA->SetEditText(QStringLiteral("120"));
    struct {
        // Days to add to 1 March 2024, so 3 gives 4 March and 0 gives the first of the month.
        int Gun;
        const char *Kod, *No, *Aciklama, *Borc, *Alacak;
    } satirlar[] = {{0, "", "Devir", "Devir Bakiyesi", "1250.00", "0"},
                    {3, "120 1234567890", "SF-0042", "Satış", "118.00", "0"},
                    {9, "120 1234567890", "TF-0007", "Tahsilat", "0", "500.00"},
                    {12, "120 9876543210", "SF-0043", "Satış", "2360.00", "0"}};
    std::vector<MuavinDefter::TMuavinSatiri> s;
    for (const auto& r : satirlar) {
        // The reference is used only within this pass, since the next emplace_back may move the
        // vector's elements.
        MuavinDefter::TMuavinSatiri& x = s.emplace_back();
        x.Tarih = DateTimeUtils::EncodeDate(2024, 3, 1) + r.Gun;
        x.HesapKodu = QString::fromLatin1(r.Kod);
        x.BelgeNo = QString::fromLatin1(r.No);
        x.Aciklama = QString::fromUtf8(r.Aciklama);
        x.Borc = Tl(r.Borc);
        x.Alacak = Tl(r.Alacak);
        // The carried-forward row belongs to no account, so it gets -1 in place of a transaction
        // type. The approval column below uses the same empty-code test to leave that row
        // unapproved.
        x.IslemTuru = x.HesapKodu.isEmpty() ? -1 : 13;
    }
    // Has to run after the amounts are in and before the grid is filled: the second loop reads
    // Bakiye and BorcAlacak, which the first loop does not set.
    MuavinDefter::BakiyeleriHesapla(s);
    TcxGridTableView* v = m->grMuavinDefter;
    for (const auto& x : s) {
        const int k = v->AppendRecord();
        GridHucreYaz(m->grMuavinDefterTarih, k, Variant(x.Tarih));
        GridHucreYaz(m->grMuavinDefterHesap_Kodu, k, Variant(x.HesapKodu));
        GridHucreYaz(m->grMuavinDefterIslemTuru, k, Variant(x.IslemTuru));
        GridHucreYaz(m->grMuavinDefterBelgeNo, k, Variant(x.BelgeNo));
        GridHucreYaz(m->grMuavinDefterAciklama, k, Variant(x.Aciklama));
        GridHucreYaz(m->grMuavinDefterKullanici_Onayi, k, Variant(!x.HesapKodu.isEmpty()));
        GridHucreParaYaz(m->grMuavinDefterBorc, k, true, false, x.Borc);
        GridHucreParaYaz(m->grMuavinDefterAlacak, k, true, false, x.Alacak);
        GridHucreYaz(m->grMuavinDefterBakiye, k, Variant(x.Bakiye));
        GridHucreYaz(m->grMuavinDefterBorcAlacak, k, Variant(x.BorcAlacak));
    }
    // Ticks the third record, the collection "TF-0007", since indexes count from zero. Reordering
    // the rows moves the tick to another document.
    GridHucreYaz(m->grMuavinDefterSec, 2, Variant(true));
    // The footer shows the balance of the last row instead of a sum of the column. back() needs at
    // least one row in the vector.
    GridAltToplamAta(m->grMuavinDefterBakiye, Variant(s.back().Bakiye));
    m->resize(1150, 420);
    return m;
}
