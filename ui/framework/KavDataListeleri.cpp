#include "ui/framework/KavDataListeleri.h"

#include "core/db/KitaplikStok.h"
#include "core/lib/Donusumler.h"
#include "core/lib/Numaralandirmalar.h"
#include "core/schema/FirmaTohumlari.h"
#include "platform/data/DataSet.h"
#include "platform/firebird/Database.h"
#include "platform/ui/Editors.h"
#include "platform/ui/GridTableView.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <array>

namespace KavData {

TResimler& Resimler() {
    static TResimler r;
    return r;
}

namespace {

const std::array<const char*, 14> BelgeTurleri = {"Teklif",
                                                  "Sipariş",
                                                  "İrsaliye",
                                                  "Fatura",
                                                  "Sair Giriş",
                                                  "Sair Çıkış",
                                                  "Depo Virman",
                                                  "Üretim Reçetesi",
                                                  "Üretim Fişi",
                                                  "Konsiye",
                                                  "Mustahsil",
                                                  "Gider Pusulası",
                                                  "Serbest Meslek Mkz.",
                                                  "Hal Makbuzu"};
const std::array<const char*, 6> StokTurleri = {"Ticari Mal", "Sabit Kıymet", "Gider",
                                                "Hizmet",     "Hammade",      "Yardımcı Madde"};

template <size_t N> QString Ad(const std::array<const char*, N>& t, int i) {
    return i >= 0 && i < int(N) ? QString::fromUtf8(t[size_t(i)]) : QString();
}

// Clears the items, sets the pictures and adds the items.
template <class F> void Doldur(TcxImageComboBoxProperties* P, const QList<QIcon>& Resimler, F Ekle) {
    if (!P) return;
    P->Items.clear();
    P->Images = Resimler;
    Ekle();
}

} // namespace

QString BelgeTuruMetni(int Tur) {
    return Ad(BelgeTurleri, Tur);
}
QString StokTuruMetni(int Tur) {
    return Ad(StokTurleri, Tur);
}
QString DovizKodu(int Sira) {
    return ::DovizKoduMetni(Sira);
}
int DovizCinsiNo(const QString& Kod) {
    const QString k = Kod.trimmed().toUpper();
    for (int i = 1; i < DovizCinsiAdedi; ++i)
        if (k == ::DovizKoduMetni(i)) return i;
    return 0;
}
QString BelgeParaTuruMetni(int Tur) {
    return Tur == 1 ? QStringLiteral("Döviz") : QStringLiteral("Yerel Para");
}

QPixmap DilBayragi(int Resim) {
    constexpr int G = 16, Y = 11;
    if (Resim < 0 || Resim > 2) return {};
    QPixmap p(G, Y);
    p.fill(Qt::white);
    QPainter c(&p);
    switch (Resim) {
    case 0: { // black, red and gold bands
        const QColor bantlar[] = {QColor(0, 0, 0), QColor(0xDD, 0, 0), QColor(0xFF, 0xCE, 0)};
        for (int i = 0; i < 3; ++i)
            c.fillRect(QRect(0, i * Y / 3, G, (i + 1) * Y / 3 - i * Y / 3), bantlar[i]);
        break;
    }
    case 1: // blue, white and red upright bands
        c.fillRect(QRect(0, 0, 5, Y), QColor(0, 0x55, 0xA4));
        c.fillRect(QRect(11, 0, 5, Y), QColor(0xEF, 0x41, 0x35));
        break;
    case 2: { // the blue field with its white and red saltires and crosses
        const QColor mavi(0x01, 0x21, 0x69), kirmizi(0xC8, 0x10, 0x2E);
        c.fillRect(p.rect(), mavi);
        c.setPen(QPen(Qt::white, 2));
        c.drawLine(QPoint(0, 0), QPoint(G - 1, Y - 1));
        c.drawLine(QPoint(0, Y - 1), QPoint(G - 1, 0));
        c.setPen(QPen(kirmizi, 1));
        c.drawLine(QPoint(0, 0), QPoint(G - 1, Y - 1));
        c.drawLine(QPoint(0, Y - 1), QPoint(G - 1, 0));
        c.fillRect(QRect(6, 0, 4, Y), Qt::white);
        c.fillRect(QRect(0, 4, G, 3), Qt::white);
        c.fillRect(QRect(7, 0, 2, Y), kirmizi);
        c.fillRect(QRect(0, 5, G, 1), kirmizi);
        break;
    }
    }
    c.setPen(QColor(0x80, 0x80, 0x80));
    c.setBrush(Qt::NoBrush);
    c.drawRect(QRect(0, 0, G - 1, Y - 1));
    return p;
}

void BelgeTuruListesiDoldur(TcxImageComboBoxProperties* P, const QString& IlkOge) {
    Doldur(P, Resimler().Image16Donusum, [&] {
        P->Add(IlkOge, -1, 15);
        for (int i = 0; i < int(BelgeTurleri.size()); ++i)
            P->Add(BelgeTuruMetni(i), i, i);
    });
}

void DovizCinsiListesiDoldur(TcxImageComboBoxProperties* P, bool TanimsizEkle) {
    Doldur(P, Resimler().ImageParalar16, [&] {
        if (TanimsizEkle) P->Add(QStringLiteral("Tanımsız"), -1, -1);
        for (int i = 0; i < DovizCinsiAdedi; ++i)
            P->Add(DovizKodu(i), i, i);
    });
}
void DovizCinsiKutusuDoldur(TcxImageComboBox* Kutu, bool TanimsizEkle) {
    if (Kutu) DovizCinsiListesiDoldur(Kutu->Properties(), TanimsizEkle);
}

void BankaHesapTuruListesiDoldur(TcxImageComboBoxProperties* P, bool TumuEkle) {
    Doldur(P, Resimler().img_BankaHesapTurleri16, [&] {
        if (TumuEkle) P->Add(QStringLiteral("Tümü"), -1, 7);
        for (int i = 0; !BankaHesapTuruMetni(i).isEmpty(); ++i)
            P->Add(BankaHesapTuruMetni(i), i, i);
    });
}
void BankaHesapTuruKutusuDoldur(TcxImageComboBox* Kutu, bool TumuEkle) {
    if (Kutu) BankaHesapTuruListesiDoldur(Kutu->Properties(), TumuEkle);
}

void BelgeParaTuruListesiDoldur(TcxImageComboBoxProperties* P) {
    Doldur(P, Resimler().imgBelgePara, [&] {
        P->Add(BelgeParaTuruMetni(0), 0, 0);
        P->Add(BelgeParaTuruMetni(1), 1, 1);
    });
}
void BelgeParaTuruKutusuDoldur(TcxImageComboBox* Kutu) {
    if (Kutu) BelgeParaTuruListesiDoldur(Kutu->Properties());
}

void BankaListesiDoldur(TcxImageComboBoxProperties* P) {
    Doldur(P, Resimler().imgBanka16, [&] {
        for (int i = 0; i < FirmaTohumlari::BankaImageAdedi(); ++i)
            P->Add(FirmaTohumlari::BankaAdi(i), FirmaTohumlari::BankaAdi(i), i);
    });
}

double GridAltToplamOku(TcxGridColumn* Sutun) {
    if (!Sutun || !Sutun->GridView()) return 0;
    const auto& items = Sutun->GridView()->FooterSummaryItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Column == Sutun) {
            const double d =
                double(Donusumler::VarSayiMetinden(Sutun->GridView()->FooterSummaryValue(int(i))));
            return d > 0 ? Donusumler::TutarYuvarla(d) : d;
        }
    return 0;
}

void ListeSutunu(TcxGridColumn* Sutun, TcxImageComboBoxProperties& Liste) {
    Sutun->SetProperties(&Liste);
    Sutun->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Sutun->OnGetDisplayText = [&Liste](TcxGridColumn*, int, QString& Metin) {
        bool sayi = false;
        const int n = Metin.toInt(&sayi);
        if (sayi) Metin = Liste.GetDisplayText(Variant(n));
    };
}

void DovizCinsiSutunu(TcxGridColumn* Sutun) {
    static TcxImageComboBoxProperties liste = [] {
        TcxImageComboBoxProperties p;
        DovizCinsiListesiDoldur(&p, false);
        return p;
    }();
    ListeSutunu(Sutun, liste);
}

void BelgeParaSutunu(TcxGridColumn* Sutun) {
    static TcxImageComboBoxProperties liste = [] {
        TcxImageComboBoxProperties p;
        BelgeParaTuruListesiDoldur(&p);
        return p;
    }();
    ListeSutunu(Sutun, liste);
}

void GridAltToplamYaz(TcxGridColumn* Sutun, const Variant& Deger) {
    if (!Sutun || !Sutun->GridView()) return;
    const auto& items = Sutun->GridView()->FooterSummaryItems();
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].Column == Sutun) {
            Sutun->GridView()->SetFooterSummaryValue(int(i),
                                                     Variant(double(Donusumler::VarSayiMetinden(Deger))));
            return;
        }
}

bool ResmiAlanaYaz(TField* Alan, const QImage& Resim) {
    if (!Alan || Resim.isNull() || Resim.width() <= 0) return true;
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    Resim.save(&b, "PNG");
    Alan->SetAsBytes(veri);
    return true;
}

QString StokAdiGetir(fb::Database& Db, const QString& StokKodu) {
    return Kitaplik::StokAdiGetir(Db, StokKodu);
}

} // namespace KavData
