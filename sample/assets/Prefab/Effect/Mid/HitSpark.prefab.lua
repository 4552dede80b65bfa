-- A hit: sparks and a flash, at the point of the body that the row names.
return (require "effects").sparks("HitSpark", 36, "Mat/Effect/Spark.mat", true)
