#pragma once
#include <QImage>

// The filter icon strips: 18 columns by 6 rows of `tile`-pixel icons. A filter's icon sits in
// the row of its group and the column the filter catalogue gives it:
//   row 0: category icons "all" (column 0) and "my profiles" (1)
//   row 1: marks (category 0, text 2, logo and mask 3)
//   row 2: transforms (auto rotate 0, crop 3, resize 5, rotate 8)
//   rows 3 and 4: the "edit" category (column 0)
//   row 5: borders and frames (shape 0, grunge 1, picture 2, vintage 3, raise 4, shadow 5,
//          simple border 6)
// Lists see the rows in the order 0, 1, 5, 4, 3, 2, so a filter id's thousands (1, 2, 5) pick
// marks, borders and transforms.
namespace FilterIcons {
QImage Strip(int tile);
}
