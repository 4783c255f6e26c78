/*
 * Writes the column header and one output record per state calculation, in the layout the output
 * level idtl picks: level 0 a nine-column comma line, level 2 a 45-column comma line with the
 * identifier padded to 30, level 3 blank-separated columns, and level 5 the detailed write-up. The
 * amount columns come from run.d and run.t through columns(). The texts of the identifier and of
 * ficar are kept in run.record_texts, keyed by the value's bit pattern, so the states of one
 * record format each only once.
 */
#include "driver/output.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/list_line.h"
#include "driver/dump.h"
#include "driver/format.h"
#include "driver/fulldetail.h"
#include "driver/input_record.h"

namespace vorpel {

// dec0_text writes the ficar text into this buffer, so the buffer must be exactly as long as the
// longest text kDec0Max allows.
static_assert(sizeof(RecordTexts::ficar) == kDec0Max);

namespace {

constexpr const char* kHeader9 = "vorpelid,year,state,fiitax,siitax,fica,frate,srate,ficar";
// Starts with a comma because level 2 writes it right after kHeader9: 9 names plus v10 to v45 make
// 45 columns.
constexpr const char* kHeader45 =
    ",v10,v11,v12,v13,v14,v15,v16,v17,v18,v19,v20,v21,v22,v23,v24,v25,v26,v27,v28,v29,v30,v31,"
    "v32,v33,v34,v35,v36,v37,v38,v39,v40,v41,v42,v43,v44,v45";

// Columns 4 to 45 of an output record.
std::array<double, 42> columns(const Run& run, double fold, double sold, double fica,
                               double frate, double srate, double ficar) {
  // This order is the output column order: column 4 first. Level 3 writes only the first 38, so a
  // value inserted before the end shifts level 3's columns too.
  const FedResult& d = run.d;
  const StateBlock& t = run.t;
  return {fold,        sold,        fica,        frate,        srate,          ficar,
          d[F::agi],   d[F::untax], d[F::ssagi], d[F::zbr],    d[F::amex],     d[F::exphs],
          d[F::dedphs], d[F::deduc], d[F::taxinc], d[F::regtax], d[F::tax3],   d[F::gencr],
          d[F::chcred], d[F::chcr1], d[F::chcr],  d[F::earncr], d[F::alminy],  d[F::almtax],
          d[F::taxbc], d[F::fica],  t.hy,        t.rent,       t.agi,          t.exemp,
          t.stded,     t.xitded,    t.taxinc,    t.pcred,      t.chcr,         t.earncr,
          t.credit,    t.rt,        d[F::dedbus], d[F::dicare], d[F::addmtx],  d[F::cares]};
}

// Checks no bounds: each caller sizes its buffer for the longest text it puts there.
char* put_text(char* p, std::string_view s) {
  std::memcpy(p, s.data(), s.size());
  return p + s.size();
}

}  // namespace

void write_column_header(Run& run, int idtl) {
  // Levels 3 and 5 have no header line.
  if (idtl != 0 && idtl != 2) return;
  run.out.write(kHeader9);
  if (idtl == 2) run.out.write(kHeader45);
  run.out.put('\n');
}

void out(Run& run, int mtr, int idtl, std::span<const double, 38> x, double fold, double sold,
         double fica, double frate, double srate, double ficar, const TaxUnit& data) {
  const double xid = x[0];
  // Bracket rates in percent; no rate without a state.
  if (data[U::state] != 0) {
    // The scaling happens in place in run.calc and run.t, so a rate of 0.25 is kept and written as
    // 25.
    run.calc.rt *= 100;
    run.t.rt *= 100;
  } else {
    run.calc.rt = 0;
    run.t.rt = 0;
  }
  // Every state of a record writes the same identifier and payroll rate:
  // their texts are made once.
  RecordTexts& texts = run.record_texts;
  // The values are compared by bit pattern, so 0.0 and -0.0 each get their own text, and a NaN
  // identifier still matches its own cached text.
  if (!texts.id_set || texts.id_bits != std::bit_cast<std::uint64_t>(xid)) {
    const std::string_view v = id_text(xid, texts.id);
    texts.id_len = v.size();
    texts.id_bits = std::bit_cast<std::uint64_t>(xid);
    texts.id_set = true;
  }
  const std::string_view id(texts.id, texts.id_len);
  const long long year = trunc_int(data[U::year]);
  const long long state = trunc_int(data[U::state]);
  Out& o = run.out;

  switch (idtl) {
    case 0: {
      // A negative identifier also writes the named values as list lines before the record.
      if (xid < 0) {
        ListLine(o).t("x1").t(id).t(std::string(30 - id.size(), ' ')).end();
        ListLine(o).t("lawyr").i(year).end();
        ListLine(o).t("d6").i(state).end();
        ListLine(o).t("fold").d(fold).end();
        ListLine(o).t("sold").d(sold).end();
        ListLine(o).t("fica").d(fica).end();
        ListLine(o).t("frate").d(frate).end();
        ListLine(o).t("srate").d(srate).end();
        ListLine(o).t("ficar").d(ficar).end();
      }
      if (!texts.ficar_set || texts.ficar_bits != std::bit_cast<std::uint64_t>(ficar)) {
        texts.ficar_len = dec0_text(ficar, texts.ficar).size();
        texts.ficar_bits = std::bit_cast<std::uint64_t>(ficar);
        texts.ficar_set = true;
      }
      // The record is put together and written at once.
      char line[sizeof(RecordTexts::id) + 2 * (kIntMax + 1) + 5 * (kDec2Max + 1) +
                sizeof(RecordTexts::ficar) + 1];
      // The buffer holds the longest text of every field, its comma and the newline, so the record
      // is built with no bounds checks.
      char* p = put_text(line, id);
      *p++ = ',';
      p = put_int(p, year);
      *p++ = ',';
      p = put_int(p, state);
      *p++ = ',';
      for (double v : {fold, sold, fica, frate, srate}) {
        p = put_dec2(p, v);
        *p++ = ',';
      }
      p = put_text(p, std::string_view(texts.ficar, texts.ficar_len));
      *p++ = '\n';
      o.write(std::string_view(line, static_cast<std::size_t>(p - line)));
      break;
    }
    case 2: {
      // Put together in parts that leave room for the longest column.
      char line[4096];
      // room leaves space for one more decimal column, its comma and the final newline. Whenever p
      // passes it, the part built so far is written and the buffer starts over.
      char* const room = line + sizeof line - (kDec2Max + 2);
      char* p = put_text(line, id);
      for (std::size_t i = id.size(); i < 30; ++i) *p++ = ' ';
      *p++ = ',';
      p = put_int(p, year);
      *p++ = ',';
      p = put_int(p, state);
      *p++ = ',';
      for (double v : columns(run, fold, sold, fica, frate, srate, ficar)) {
        if (p > room) {
          o.write(std::string_view(line, static_cast<std::size_t>(p - line)));
          p = line;
        }
        p = put_dec2(p, v);
        *p++ = ',';
      }
      *p++ = '\n';
      o.write(std::string_view(line, static_cast<std::size_t>(p - line)));
      break;
    }
    case 3: {
      o.write(id);
      o.put(' ');
      write_int(o, year);
      o.put(' ');
      write_int(o, state);
      o.put(' ');
      const auto cols = columns(run, fold, sold, fica, frate, srate, ficar);
      // Columns 42 to 45 (dedbus, dicare, addmtx, cares) are left out at this level.
      for (int i = 0; i < 38; ++i) {  // columns 4 to 41
        write_dec2(o, cols[static_cast<std::size_t>(i)]);
        o.put(' ');
      }
      o.put('\n');
      // Only an identifier of exactly -1 also writes the federal tax to the message stream.
      if (xid == -1) ListLine(run.msg()).t("d(1)").d(run.d[F::tax]).end();
      break;
    }
    case 5:
      write_detail_calc(run, mtr, x, fold, sold, fica, frate, srate, ficar, data);
      break;
    default:
      break;
  }
}

}  // namespace vorpel
