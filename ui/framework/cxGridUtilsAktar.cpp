// The export of a grid view to a file: tab-separated text, an HTML table, XML and a spreadsheet.
#include "core/lib/KitaplikEkranArayuzu.h"
#include "platform/os/TempFolder.h"
#include "platform/types/Exception.h"
#include "platform/ui/GridFormat.h"
#include "platform/ui/GridTableView.h"
#include "ui/framework/cxGridUtils.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QXmlStreamWriter>
#include <xlsxwriter.h>

using namespace Kitaplik;

namespace {

// What is written: the visible columns in their order, and every row with the groups open.
struct TAktarilan {
    // The view's own column objects, borrowed only for the length of one export. The position in
    // this list is the output column in every format, so header and rows must both walk it in the
    // same order.
    QList<TcxGridColumn*> Sutunlar;
    // Goes into the HTML page title and the XML root attribute; the text and spreadsheet writers
    // do not use it.
    QString Baslik;
};

// Expanding comes first because the writers walk the view by RowCount, and the rows of a closed
// group would not be met there. This changes the view itself: the groups are not closed again
// after the export.
TAktarilan Hazirla(TcxGridTableView* View) {
    TAktarilan a;
    View->FullExpand();
    for (int i = 0; i < View->VisibleColumnCount(); ++i)
        a.Sutunlar.append(View->VisibleColumns(i));
    // The window title wins; the object name stands in when no title is set.
    a.Baslik = View->windowTitle().isEmpty() ? View->objectName() : View->windowTitle();
    return a;
}

// The text as the grid displays it, not the stored value. Kayit is a record index, so a caller
// must first turn its row number into one with RowRecordIndex.
QString Hucre(TcxGridTableView* View, int Kayit, TcxGridColumn* s) {
    return View->DisplayText(Kayit, s->Index());
}

// One line per shown row, fields parted by tabs and lines ended by CR LF, as UTF-8 without a byte
// order mark.
QByteArray MetinYaz(TcxGridTableView* View, const TAktarilan& a) {
    QString out;
    QStringList satir;
    for (TcxGridColumn* s : a.Sutunlar)
        satir << s->Caption();
    out += satir.join(u'\t') + QStringLiteral("\r\n");
    for (int r = 0; r < View->RowCount(); ++r) {
        satir.clear();
        const int k = View->RowRecordIndex(r);
        // A negative record index marks a group row: it has no cells, only its caption, which
        // becomes the single field of the line. The other writers tell group rows apart in the
        // same way.
        if (k < 0) {
            satir << View->Groups().GroupRowText(r);
        } else {
            // Tabs and line breaks inside a cell would shift the columns or split the line, so
            // they become spaces. A CR LF pair leaves one space: "a", tab, "b", CR LF, "c" is
            // written as "a b c".
            for (TcxGridColumn* s : a.Sutunlar)
                satir << Hucre(View, k, s).replace(u'\t', u' ').replace(u'\n', u' ').remove(u'\r');
        }
        out += satir.join(u'\t') + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

// Builds the whole page in memory. Every text taken from the view is escaped, so a cell holding
// "<" or "&" cannot break the table.
QByteArray HtmlYaz(TcxGridTableView* View, const TAktarilan& a) {
    QString out =
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>") +
        a.Baslik.toHtmlEscaped() +
        QStringLiteral("</title></head>\n<body>\n<table border=\"1\" cellspacing=\"0\">\n<thead><tr>");
    for (TcxGridColumn* s : a.Sutunlar)
        out += QStringLiteral("<th>") + s->Caption().toHtmlEscaped() + QStringLiteral("</th>");
    out += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (int r = 0; r < View->RowCount(); ++r) {
        const int k = View->RowRecordIndex(r);
        if (k < 0) {
            // The group caption spans the full table width. It is appended after arg() has run, so
            // a "%1" inside the caption is not taken for a placeholder.
            out += QStringLiteral("<tr><td colspan=\"%1\"><b>").arg(a.Sutunlar.size()) +
                   View->Groups().GroupRowText(r).toHtmlEscaped() + QStringLiteral("</b></td></tr>\n");
            continue;
        }
        out += QStringLiteral("<tr>");
        for (TcxGridColumn* s : a.Sutunlar) {
            const bool sag = (s->Alignment() & Qt::AlignRight) != 0;
            out += (sag ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>")) +
                   Hucre(View, k, s).toHtmlEscaped() + QStringLiteral("</td>");
        }
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</tbody>\n</table>\n</body></html>\n");
    return out.toUtf8();
}

// The column list comes first, then Grup and Satir elements as siblings in display order. Groups
// do not enclose their rows; Duzey tells the nesting level. The stream writer does the escaping.
QByteArray XmlYaz(TcxGridTableView* View, const TAktarilan& a) {
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Tablo"));
    w.writeAttribute(QStringLiteral("Ad"), a.Baslik);
    w.writeStartElement(QStringLiteral("Sutunlar"));
    for (TcxGridColumn* s : a.Sutunlar) {
        w.writeStartElement(QStringLiteral("Sutun"));
        w.writeAttribute(QStringLiteral("Ad"), s->Name());
        w.writeAttribute(QStringLiteral("Baslik"), s->Caption());
        w.writeEndElement();
    }
    w.writeEndElement();
    for (int r = 0; r < View->RowCount(); ++r) {
        const int k = View->RowRecordIndex(r);
        if (k < 0) {
            w.writeStartElement(QStringLiteral("Grup"));
            w.writeAttribute(QStringLiteral("Duzey"), QString::number(View->Groups().RowLevel(r)));
            w.writeCharacters(View->Groups().GroupRowText(r));
            w.writeEndElement();
            continue;
        }
        w.writeStartElement(QStringLiteral("Satir"));
        for (TcxGridColumn* s : a.Sutunlar) {
            w.writeStartElement(QStringLiteral("Hucre"));
            // Repeats the Ad of the matching Sutun entry above, which is how a reader joins a cell
            // to its caption.
            w.writeAttribute(QStringLiteral("Sutun"), s->Name());
            w.writeCharacters(Hucre(View, k, s));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

// Numbers, money, dates and Booleans go in as values, so the sheet can sum and sort them.
void ExcelYaz(TcxGridTableView* View, const TAktarilan& a, const QString& Dosya) {
    lxw_workbook* wb = workbook_new(QFile::encodeName(Dosya).constData());
    if (!wb) throw Exception(QStringLiteral("Excel dosyası oluşturulamadı: %1").arg(Dosya));
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* baslik = workbook_add_format(wb);
    format_set_bold(baslik);
    lxw_format* para = workbook_add_format(wb);
    // Affects the display only; the cell keeps the full number.
    format_set_num_format(para, "#,##0.00");
    lxw_format* tarih = workbook_add_format(wb);
    // Shows the day alone, while a time part stays in the value: 45292.5 appears as 01.01.2024.
    format_set_num_format(tarih, "dd.mm.yyyy");
    for (int c = 0; c < a.Sutunlar.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), a.Sutunlar[c]->Caption().toUtf8().constData(), baslik);
    // Sheet row 0 holds the captions, so grid row r lands on sheet row r + 1. The loop header
    // advances both counters together, which keeps them in step when a group row leaves through
    // continue.
    lxw_row_t satir = 1;
    for (int r = 0; r < View->RowCount(); ++r, ++satir) {
        const int k = View->RowRecordIndex(r);
        if (k < 0) {
            worksheet_write_string(ws, satir, 0, View->Groups().GroupRowText(r).toUtf8().constData(), baslik);
            continue;
        }
        for (int c = 0; c < a.Sutunlar.size(); ++c) {
            TcxGridColumn* s = a.Sutunlar[c];
            const Variant v = View->Value(k, s->Index());
            const lxw_col_t col = lxw_col_t(c);
            // An empty cell is left unwritten, so it stays blank in the sheet instead of turning
            // into a 0 or a zero date.
            if (v.isNullOrEmpty()) continue;
            switch (GridValueKind(s->ValueType(), v)) {
            case TGridValueKind::Money:
                worksheet_write_number(ws, satir, col, v.toCurrency().toDouble(), para);
                break;
            case TGridValueKind::Integer:
            case TGridValueKind::Float:
                worksheet_write_number(ws, satir, col, v.toDouble(), nullptr);
                break;
            case TGridValueKind::Date:
                // The sheet counts days from the same day as the program's dates.
                worksheet_write_number(ws, satir, col, v.toDateTime().value, tarih);
                break;
            case TGridValueKind::Boolean:
                worksheet_write_boolean(ws, satir, col, v.toBool(), nullptr);
                break;
            // The remaining kinds go in as the displayed text, the same text the other formats
            // write.
            default:
                worksheet_write_string(ws, satir, col, Hucre(View, k, s).toUtf8().constData(), nullptr);
                break;
            }
        }
    }
    // The library assembles the file only here, so a full disk or an unwritable path shows up in
    // this result. The call also frees the workbook with its sheet and formats; none of them may
    // be used afterwards.
    const lxw_error e = workbook_close(wb);
    if (e != LXW_NO_ERROR)
        throw Exception(QStringLiteral("Excel dosyası yazılamadı: %1 (%2)")
                            .arg(Dosya, QString::fromUtf8(lxw_strerror(e))));
}

void FormatUyarisi() {
    EkranArayuzu().MesajPenceresi(QStringLiteral("Belirtiğiniz formatta aktarma yapılamamaktadır."),
                                  QStringLiteral("DİKKAT"), mrDikkat1, TMesajDugmeleri{dgTamam}, dgTamam,
                                  nullptr);
}

} // namespace

TGridAktarmaBicimi GridAktarmaBicimi(const QString& DosyaAdi) {
    // Only the part after the last dot counts, in any letter case: "rapor.2.XML" gives Xml. A name
    // without a dot has an empty suffix and ends as Yok.
    const QString u = QFileInfo(DosyaAdi).suffix().toLower();
    if (u == u"xlsx" || u == u"xls") return TGridAktarmaBicimi::Excel;
    if (u == u"txt") return TGridAktarmaBicimi::Metin;
    if (u == u"html") return TGridAktarmaBicimi::Html;
    if (u == u"xml") return TGridAktarmaBicimi::Xml;
    return TGridAktarmaBicimi::Yok;
}

bool GridDosyayaAktar(TcxGridTableView* View, const QString& DosyaAdi) {
    const TGridAktarmaBicimi bicim = GridAktarmaBicimi(DosyaAdi);
    // Tested before the view is touched, so a refused name leaves the groups as they were. A null
    // view returns false without a notice.
    if (bicim == TGridAktarmaBicimi::Yok) {
        FormatUyarisi();
        return false;
    }
    if (!View) return false;
    const TAktarilan a = Hazirla(View);
    // Written whole in the user's own temporary folder first, so a failed export leaves no
    // half-written file at the target.
    QTemporaryFile gecici(os::privateTempFolder() + QStringLiteral("aktarim-XXXXXX.") +
                          QFileInfo(DosyaAdi).suffix());
    if (!gecici.open())
        throw Exception(QStringLiteral("Geçici dosya açılamadı: %1").arg(gecici.errorString()));
    if (bicim == TGridAktarmaBicimi::Excel) {
        // The spreadsheet library opens the file by name, so the handle is released first. Closing
        // does not delete the file; that happens when gecici goes out of scope, also after an
        // exception.
        gecici.close();
        ExcelYaz(View, a, gecici.fileName());
    } else {
        const QByteArray veri = bicim == TGridAktarmaBicimi::Metin  ? MetinYaz(View, a)
                                : bicim == TGridAktarmaBicimi::Html ? HtmlYaz(View, a)
                                                                    : XmlYaz(View, a);
        // Flushing is part of the test because write() may only fill the buffer, and a full disk
        // would then be noticed too late.
        if (gecici.write(veri) != veri.size() || !gecici.flush())
            throw Exception(QStringLiteral("Geçici dosya yazılamadı: %1").arg(gecici.errorString()));
        gecici.close();
    }
    // QFile::copy does not overwrite, so an existing target has to go first. By now the new
    // content is complete in the temporary file.
    if (QFile::exists(DosyaAdi) && !QFile::remove(DosyaAdi))
        throw Exception(QStringLiteral("\"%1\" dosyasının yerine yazılamadı.").arg(DosyaAdi));
    if (!QFile::copy(gecici.fileName(), DosyaAdi))
        throw Exception(QStringLiteral("\"%1\" dosyası yazılamadı.").arg(DosyaAdi));
    return true;
}

bool GridDisaAktar(TcxGridTableView* View, QWidget* Sahip) {
    QFileDialog d(Sahip, QStringLiteral("Dışa Veri Aktarma"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    // Lets the user type the name of a file that does not exist yet.
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilters({QStringLiteral("Excel (*.xlsx)"), QStringLiteral("Metin Dosyası (*.txt)"),
                      QStringLiteral("HTML (*.html)"), QStringLiteral("XML (*.xml)")});
    // Added when the typed name has no extension: "liste" becomes "liste.xlsx" and is exported as
    // a spreadsheet.
    d.setDefaultSuffix(QStringLiteral("xlsx"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    // Exceptions raised by the export pass through to the caller; false stands only for a
    // cancelled or refused export.
    return GridDosyayaAktar(View, d.selectedFiles().first());
}
