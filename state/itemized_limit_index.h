#pragma once
// Index factors of the threshold where the limitation of itemized deductions
// begins, for the states whose limitation follows the federal one with these
// factors.
#include "core/year_table.h"

namespace vorpel::itmlim {

// Factor on the 1991 threshold of 100000 (50000 for a separate return).
inline constexpr YearTable<1991, 2012> aif92("aif92", {
    {1991, 1991, 1.0},    {1992, 1992, 1.0525}, {1993, 1993, 1.0845}, {1994, 1994, 1.118},
    {1995, 1995, 1.147},  {1996, 1996, 1.1795}, {1997, 1997, 1.212},  {1998, 1998, 1.245},
    {1999, 1999, 1.266},  {2000, 2000, 1.2895}, {2001, 2001, 1.3295}, {2002, 2002, 1.373},
    {2003, 2003, 1.395},  {2004, 2004, 1.427},  {2005, 2005, 1.4595}, {2006, 2006, 1.505},
    {2007, 2007, 1.564},  {2008, 2008, 1.5995}, {2009, 2009, 1.668},  {2010, 2010, 1.6955},
    {2011, 2011, 1.6955}, {2012, 2012, 1.7365},
});

// Factor on the 2013 thresholds (250000 single, 300000 joint, 275000 head of
// household, 150000 separate).
inline constexpr YearTable<2013, 2017> aif13("aif13", {
    {2013, 2013, 1.0}, {2014, 2014, 1.0168}, {2015, 2015, 1.033}, {2016, 2016, 1.0376},
    {2017, 2017, 1.046},
});

// Share of the limitation (3 percent of the income above the threshold, at
// most 80 percent of the deductions) that the federal itemized deductions
// bore: all of it, but two thirds in 2006 and 2007, one third in 2008 and
// 2009 and none in 2010 to 2012.
inline constexpr YearTable<1991, 2017> fedshare("fedshare", {
    {1991, 2005, 1.0}, {2006, 2007, 2.0 / 3}, {2008, 2009, 1.0 / 3}, {2010, 2012, 0.0},
    {2013, 2017, 1.0},
});

}  // namespace vorpel::itmlim
