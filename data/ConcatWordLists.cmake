# Joins word lists into one: cmake -DOUT=file -DINPUTS=a|b|c -P ConcatWordLists.cmake
# (the lists are separated by '|' so that no shell or CMake list rules touch them).
string(REPLACE "|" ";" inputs "${INPUTS}")
file(WRITE "${OUT}.part" "")
foreach(input IN LISTS inputs)
  file(READ "${input}" content)
  file(APPEND "${OUT}.part" "${content}\n")
endforeach()
file(RENAME "${OUT}.part" "${OUT}")
