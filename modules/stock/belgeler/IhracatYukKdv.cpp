/*
 * Builds the list of purchase invoices whose VAT is borne by an export file, and writes it as an
 * Excel sheet. YukKdvListesi walks the file's movement lines in one read scope, looks up the
 * account and the stock or expense card of each, and folds lines with the same ISLEM_ID into one
 * row. ExcelYaz then lays those rows out under Basliklar, whose order has to match its fixed
 * column numbers, and adds a total. Texts are cut to their lengths while the list is built, so the
 * sheet shows them as they come.
 */
#include "modules/stock/belgeler/IhracatYukKdv.h"

#include "core/lib/DonusumlerAdres.h"
#include "modules/common/AlanOkuma.h"
#include "modules/common/SorguKapsami.h"
#include "modules/stock/belgeler/KartSatirlari.h"
#include "platform/firebird/Database.h"
#include "platform/firebird/SqlValue.h"
#include "platform/firebird/Statement.h"
#include "platform/firebird/Transaction.h"
#include "platform/types/Exception.h"
#include "platform/types/FormatSettings.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <memory>
#include <xlsxwriter.h>

namespace IhracatYukKdv {

namespace {

using AlanOkuma::KirpikMetin;
using AlanOkuma::Para;

QString MiktarMetni(Currency Miktar) {
    // The four fixed decimals guarantee a point, so only decimal zeros go: 12.5000 becomes 12.5
    // and 100.0000 becomes 100.
    return QString::number(Miktar.toDouble(), 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

} // namespace

QStringList Basliklar() {
    // Thirteen headings fill columns B to N; a heading added or moved here needs the same change
    // in the column numbers of ExcelYaz.
    return {QStringLiteral("Sıra No"),
            QStringLiteral("Alış Faturasının Tarihi"),
            QStringLiteral("Alış Faturasının Serisi"),
            QStringLiteral("Alış Faturasının Sıra No'su"),
            QStringLiteral("Satıcının Adı-Soyadı / Ünvanı"),
            QStringLiteral("Satıcının Vergi Kimlik Numarası/TC Kimlik Numarası"),
            QStringLiteral("Alınan Mal ve/veya Hizmetin Cinsi"),
            QStringLiteral("Alınan Mal ve/veya Hizmetin Miktarı"),
            QStringLiteral("Alış Faturasının KDV Hariç Tutarı"),
            QStringLiteral("Alış Faturasının KDV'si"),
            QStringLiteral("Bünyeye Giren Mal ve/veya Hizmetin KDV'si"),
            QStringLiteral("GGB Tescil No'su (Alış İthalat İse)"),
            QStringLiteral("Belgeye İlişkin İade Hakkı Doğuran İşlem Türü")};
}

std::vector<TYukKdvSatiri> YukKdvListesi(fb::Database& Db, const QString& DosyaNo) {
    OrtakIslemler::TSorguKapsami::TOkuma okuma(Db);
    fb::Transaction& tr = okuma.Tr;
    QString islemTuru;
    {
        fb::Statement q(&Db, &tr);
        q.SetSQL(
            QStringLiteral("SELECT IADE_ISLEM_TURU FROM ITHALAT_IHRACAT WHERE DOSYA_NO = :NO AND TIP = 1"));
        q.ParamByName(QStringLiteral("NO"))->SetAsString(DosyaNo);
        q.ExecQuery();
        // Read once and copied to each row; without a matching file record it stays empty.
        if (!q.Eof()) islemTuru = KirpikMetin(q.Fields(0)).left(5);
        q.Close();
    }
    std::vector<TYukKdvSatiri> r;
    // Maps ISLEM_ID to a position in r. A position stays valid when the vector grows and
    // reallocates, which a pointer or reference would not.
    QHash<int, size_t> belgeler;
    // A line's card by its code; empty texts for an empty code or where there is none.
    StokBelgeKartlari::TKartSatirlari kartlar(Db, tr);
    const auto kart = [&kartlar](const QString& Tablo, const QString& Sql, const QString& Kod) {
        // Callers index [0] and [1] directly, so an empty code must still give two entries.
        return Kod.isEmpty() ? QStringList{QString(), QString()} : kartlar.Oku(Tablo, Sql, Kod, 2);
    };
    fb::Statement q(&Db, &tr);
    // Ordering by ID decides which line opens an invoice's row, and with it the order of the rows
    // and of the joined goods names.
    q.SetSQL(
        QStringLiteral("SELECT ISLEM_ID, ISLEM_KODU, ISLEM_KODU2, TARIH, BELGE_NO, GIREN_MIKTAR, KDV_TUTAR, "
                       "CARI_KOD, STOK_KOD, GELIR_GIDER_KOD FROM ISLEMLER WHERE IHRACATDOSYA = :IHRACATDOSYA "
                       "AND (ISLEM_KODU = :ISLEMKODU OR ISLEM_KODU = :ISLEMKODU2) ORDER BY ID"));
    q.ParamByName(QStringLiteral("IHRACATDOSYA"))->SetAsString(DosyaNo);
    q.ParamByName(QStringLiteral("ISLEMKODU"))->SetAsInteger(11);
    q.ParamByName(QStringLiteral("ISLEMKODU2"))->SetAsInteger(23);
    for (q.ExecQuery(); !q.Eof(); q.Next()) {
        const int id = q.Fields(0)->AsInteger();
        const int kod = q.Fields(1)->AsInteger();
        // Held as Currency so that adding up the lines of an invoice stays exact at four places.
        const Currency miktar = Currency::fromDouble(AlanOkuma::Ondalik(q.Fields(5)));
        const Currency kdv = Para(q.Fields(6));
        // Each line's own look-ups: one not found leaves its values empty.
        const QStringList cari =
            kart(QStringLiteral("CARI"),
                 QStringLiteral("SELECT UNVANI, VERGI_NO_TCNO FROM CARI WHERE KODU = :KOD"),
                 KirpikMetin(q.Fields(7)));
        const QStringList mal =
            kod == 11 ? kart(QStringLiteral("STOK"),
                             QStringLiteral("SELECT STOK_ADI, BIRIM FROM STOK WHERE STOK_KODU = :KOD"),
                             KirpikMetin(q.Fields(8)))
                      : kart(QStringLiteral("GIDER"),
                             QStringLiteral("SELECT ADI, BIRIM FROM GIDER WHERE KOD = :KOD"),
                             KirpikMetin(q.Fields(9)));
        const auto var = belgeler.constFind(id);
        if (var != belgeler.constEnd()) {
            // A further line of a known invoice: 10 of A followed by 2.5 of B gives the quantity
            // 12.5 and the goods "B,A". The unit shown is that of the latest line, and because new
            // names go in front, the cut at 150 characters drops the earliest ones.
            TYukKdvSatiri& s = r[*var];
            s.ToplamMiktar += miktar;
            // The text is rebuilt from the numeric sum, since the formatted and shortened Miktar
            // could not be added to.
            s.Miktar = (MiktarMetni(s.ToplamMiktar) + u' ' + mal[1]).left(25);
            s.YukKdv += kdv;
            s.AlinanMalCinsi = (mal[0] + u',' + s.AlinanMalCinsi).left(150);
            continue;
        }
        TYukKdvSatiri s;
        s.IslemID = id;
        s.IslemKodu = kod;
        s.IslemKodu2 = AlanOkuma::Tamsayi(q.Fields(2));
        s.Tarih = AlanOkuma::Gun(q.Fields(3));
        Donusumler::TBelgeNo no;
        Donusumler::BelgeNoAyristir(KirpikMetin(q.Fields(4)), no);
        s.FtSeri = no.Seri.left(5);
        // A document number without digits gives an empty text rather than 0.
        s.FtSiraNo = no.HaneSayisi > 0 ? QString::number(qint64(no.Sira)) : QString();
        s.SaticiUnvani = cari[0].left(75);
        s.SaticiVergiTC = cari[1].left(11);
        s.ToplamMiktar = miktar;
        s.Miktar = (MiktarMetni(miktar) + u' ' + mal[1]).left(25);
        s.AlinanMalCinsi = mal[0].left(150);
        s.YukKdv = kdv;
        s.IslemTuru = islemTuru;
        {
            // The invoice's own base and VAT are read only when its row is created; later lines
            // leave the loop body before this point, so these totals are not counted twice.
            fb::Statement b(&Db, &tr);
            b.SetSQL(QStringLiteral(
                "SELECT GUMRUKBEYANNO, BRUT_TUTAR, KDV_TUTAR FROM ISLEMLISTE WHERE ISLEM_ID = :ID"));
            b.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
            b.ExecQuery();
            if (!b.Eof()) {
                s.GgbNo = KirpikMetin(b.Fields(0)).left(40);
                s.FtMatrah = Para(b.Fields(1));
                s.FtKdv = Para(b.Fields(2));
            }
            b.Close();
        }
        // The size before push_back is the position the new row is about to take, so the two
        // statements must keep this order.
        belgeler.insert(id, r.size());
        r.push_back(s);
    }
    q.Close();
    return r;
}

void ExcelYaz(const std::vector<TYukKdvSatiri>& Satirlar, const QString& Dosya) {
    // The library collects the content and produces the file in workbook_close, so a path that
    // cannot be written is reported there and not here. The sheet and the formats belong to the
    // workbook and are not freed separately.
    lxw_workbook* kitap = workbook_new(QFile::encodeName(Dosya).constData());
    if (!kitap) throw Exception(QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(Dosya));
    lxw_worksheet* sayfa = workbook_add_worksheet(kitap, nullptr);
    lxw_format* baslik = workbook_add_format(kitap);
    format_set_bold(baslik);
    format_set_font_size(baslik, 14);
    lxw_format* sutun = workbook_add_format(kitap);
    format_set_bold(sutun);
    format_set_text_wrap(sutun);
    format_set_align(sutun, LXW_ALIGN_CENTER);
    format_set_align(sutun, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(sutun, LXW_BORDER_THIN);
    lxw_format* hucre = workbook_add_format(kitap);
    format_set_border(hucre, LXW_BORDER_THIN);
    lxw_format* sira = workbook_add_format(kitap);
    format_set_border(sira, LXW_BORDER_THIN);
    format_set_num_format(sira, "0");
    lxw_format* para = workbook_add_format(kitap);
    format_set_border(para, LXW_BORDER_THIN);
    format_set_align(para, LXW_ALIGN_RIGHT);
    // Shows two decimals while the cell keeps the value's full four places.
    format_set_num_format(para, "#,##0.00");
    lxw_format* toplam = workbook_add_format(kitap);
    format_set_border(toplam, LXW_BORDER_THIN);
    format_set_bold(toplam);
    format_set_align(toplam, LXW_ALIGN_RIGHT);
    format_set_num_format(toplam, "#,##0.00");
    const auto metin = [&](int Satir, int Sutun, const QString& m, lxw_format* f) {
        // The library expects UTF-8. An empty text with a format still writes a blank formatted
        // cell, so the borders stay unbroken.
        worksheet_write_string(sayfa, lxw_row_t(Satir), lxw_col_t(Sutun), m.toUtf8().constData(), f);
    };
    // Rows and columns from 0: H2 is (1, 7), row 4 is 3, column B is 1.
    metin(1, 7, EkranBasligi, baslik);
    const QStringList b = Basliklar();
    for (int i = 0; i < b.size(); ++i)
        metin(3, 1 + i, b[i], sutun);
    Currency yuk;
    for (size_t k = 0; k < Satirlar.size(); ++k) {
        const TYukKdvSatiri& s = Satirlar[k];
        // Zero-based row 4 is row 5 in Excel, directly under the headings in row 4.
        const int r = 4 + int(k);
        worksheet_write_number(sayfa, lxw_row_t(r), 1, double(k + 1), sira);
        metin(r, 2, s.Tarih.isEmpty() ? QString() : SysUtils::DateToStr(s.Tarih), hucre);
        metin(r, 3, s.FtSeri, hucre);
        metin(r, 4, s.FtSiraNo, hucre);
        metin(r, 5, s.SaticiUnvani, hucre);
        // Tax and invoice numbers are written as text, so Excel keeps their leading zeros and does
        // not reformat long ones.
        metin(r, 6, s.SaticiVergiTC, hucre);
        metin(r, 7, s.AlinanMalCinsi, hucre);
        metin(r, 8, s.Miktar, hucre);
        worksheet_write_number(sayfa, lxw_row_t(r), 9, s.FtMatrah.toDouble(), para);
        worksheet_write_number(sayfa, lxw_row_t(r), 10, s.FtKdv.toDouble(), para);
        worksheet_write_number(sayfa, lxw_row_t(r), 11, s.YukKdv.toDouble(), para);
        metin(r, 12, s.GgbNo, hucre);
        metin(r, 13, s.IslemTuru, hucre);
        yuk += s.YukKdv;
    }
    // The total of the borne VAT (column L) under the rows, with its value for readers that do
    // not calculate.
    const int t = 4 + int(Satirlar.size());
    metin(t, 10, QStringLiteral("TOPLAM"), toplam);
    // The formula counts rows from 1: two entries occupy rows 5 and 6, so the range is L5:L6 and
    // the total stands in row 7.
    const QString formul = QStringLiteral("=SUM(L5:L%1)").arg(4 + int(Satirlar.size()));
    worksheet_write_formula_num(sayfa, lxw_row_t(t), 11, formul.toUtf8().constData(), toplam, yuk.toDouble());
    worksheet_set_column(sayfa, 1, 13, 18, nullptr);
    // Closing writes the file and frees the workbook even when it fails, so kitap, sayfa and the
    // formats must not be used after this call.
    const lxw_error e = workbook_close(kitap);
    if (e != LXW_NO_ERROR)
        throw Exception(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)")
                            .arg(Dosya, QString::fromUtf8(lxw_strerror(e))));
}

} // namespace IhracatYukKdv
